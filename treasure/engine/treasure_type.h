#pragma once
// One treasure-type preset: which kinds of treasure a roll of a lettered
// type may yield, with what chance and in what quantity. The 26 presets are
// built in; nothing reads or writes them from a file.

#include "platform/core/object.h"

class CTreasureType : public CObject {
public:
    CTreasureType() = default;
    ~CTreasureType() override = default;

    void CopyFrom(const CTreasureType& other);

    // One fill per letter; each writes all 28 fields.
    void SetTypeA();
    void SetTypeB();
    void SetTypeC();
    void SetTypeD();
    void SetTypeE();
    void SetTypeF();
    void SetTypeG();
    void SetTypeH();
    void SetTypeI();
    void SetTypeJ();
    void SetTypeK();
    void SetTypeL();
    void SetTypeM();
    void SetTypeN();
    void SetTypeO();
    void SetTypeP();
    void SetTypeQ();
    void SetTypeR();
    void SetTypeS();
    void SetTypeT();
    void SetTypeU();
    void SetTypeV();
    void SetTypeW();
    void SetTypeX();
    void SetTypeY();
    void SetTypeZ();
    // The fill of letter `index`, 0 (A) to 25 (Z); other indexes clear every field.
    void SetType(int index);

    int m_copperChance = 0;
    int m_copperMax = 0;
    int m_copperMin = 0;
    int m_silverChance = 0;
    int m_silverMax = 0;
    int m_silverMin = 0;
    int m_goldChance = 0;
    int m_goldMax = 0;
    int m_goldMin = 0;
    int m_platinumChance = 0;
    int m_platinumMax = 0;
    int m_platinumMin = 0;
    int m_gemChance = 0;
    int m_gemMax = 0;
    int m_gemMin = 0;
    int m_artChance = 0;
    int m_artMax = 0;
    int m_artMin = 0;
    int m_magicChance = 0;
    int m_anyMagicCount = 0;
    int m_noWeapons = 0;
    int m_extraPotion = 0;
    int m_extraScroll = 0;
    int m_armorOrWeaponOnly = 0;
    int m_potionsMin = 0;
    int m_potionsMax = 0;
    int m_scrollsMin = 0;
    int m_scrollsMax = 0;
};
