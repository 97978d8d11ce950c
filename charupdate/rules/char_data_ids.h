#pragma once
// The controls of the character data page (template 225), shared by the
// page, its field checks and its validation, which name the control to
// give the focus to.

#include "platform/core/types.h"

namespace charupdate {

constexpr UINT IDD_PPUCHAR2 = 225;

constexpr UINT IDC_UPD_NAME = 1662;
constexpr UINT IDC_UPD_RACE = 1663;
constexpr UINT IDC_UPD_CLASS = 1664;
constexpr UINT IDC_UPD_LEVEL1 = 1665;
constexpr UINT IDC_UPD_EXPERIENCE = 1666;
constexpr UINT IDC_UPD_ALIGNMENT = 1667;
constexpr UINT IDC_UPD_GENDER = 1668;
constexpr UINT IDC_UPD_AGE = 1669;
constexpr UINT IDC_UPD_HEIGHT = 1670;
constexpr UINT IDC_UPD_WEIGHT = 1671;
constexpr UINT IDC_UPD_HIT_POINTS = 1672;
constexpr UINT IDC_UPD_BASE_MOVE = 1673;
constexpr UINT IDC_UPD_GOLD = 1674;
constexpr UINT IDC_UPD_STRENGTH = 1675;
constexpr UINT IDC_UPD_EXCEPTIONAL = 1676;
constexpr UINT IDC_UPD_DEXTERITY = 1677;
constexpr UINT IDC_UPD_CONSTITUTION = 1678;
constexpr UINT IDC_UPD_INTELLIGENCE = 1679;
constexpr UINT IDC_UPD_WISDOM = 1680;
constexpr UINT IDC_UPD_CHARISMA = 1681;
constexpr UINT IDC_UPD_BASE_AC = 1682;
constexpr UINT IDC_UPD_BASE_THAC0 = 1683;
constexpr UINT IDC_UPD_ADJUSTED_AC = 1684;
constexpr UINT IDC_UPD_MELEE_THAC0 = 1685;
constexpr UINT IDC_UPD_DAMAGE_BONUS = 1686;
constexpr UINT IDC_UPD_MISSILE_THAC0 = 1687;
constexpr UINT IDC_UPD_SAVE_FIRST = 1688; // 1688-1692: the five saves in save order
constexpr UINT IDC_UPD_RANGER_MOVE = 1693;
constexpr UINT IDC_UPD_RANGER_HIDE = 1694;
constexpr UINT IDC_UPD_LEVEL2 = 1695;
constexpr UINT IDC_UPD_LEVEL3 = 1696;
constexpr UINT IDC_UPD_DUAL_CLASS = 1697;
constexpr UINT IDC_UPD_LEVEL4 = 1698;
constexpr UINT IDC_UPD_SILVER = 1699;
constexpr UINT IDC_UPD_COPPER = 1700;
constexpr UINT IDC_UPD_PLATINUM = 1701;
constexpr UINT IDC_UPD_ELECTRUM = 1702;
constexpr UINT IDC_UPD_ADD_AMOUNT = 1703;
constexpr UINT IDC_UPD_ADD = 731;
constexpr UINT IDC_UPD_HISTORY = 2242;
constexpr UINT IDC_UPD_SPIN_STRENGTH = 2225; // 2225-2231 with the score edits

} // namespace charupdate
