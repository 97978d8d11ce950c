#pragma once
// The controls of the character data page (template 225), shared by the
// page, its field checks and its validation, which name the control to
// give the focus to.

#include "platform/core/types.h"

namespace charupdate {

inline constexpr UINT IDD_PPUCHAR2 = 225;

inline constexpr UINT IDC_UPD_NAME = 1662;
inline constexpr UINT IDC_UPD_RACE = 1663;
inline constexpr UINT IDC_UPD_CLASS = 1664;
inline constexpr UINT IDC_UPD_LEVEL1 = 1665;
inline constexpr UINT IDC_UPD_EXPERIENCE = 1666;
inline constexpr UINT IDC_UPD_ALIGNMENT = 1667;
inline constexpr UINT IDC_UPD_GENDER = 1668;
inline constexpr UINT IDC_UPD_AGE = 1669;
inline constexpr UINT IDC_UPD_HEIGHT = 1670;
inline constexpr UINT IDC_UPD_WEIGHT = 1671;
inline constexpr UINT IDC_UPD_HIT_POINTS = 1672;
inline constexpr UINT IDC_UPD_BASE_MOVE = 1673;
inline constexpr UINT IDC_UPD_GOLD = 1674;
inline constexpr UINT IDC_UPD_STRENGTH = 1675;
inline constexpr UINT IDC_UPD_EXCEPTIONAL = 1676;
inline constexpr UINT IDC_UPD_DEXTERITY = 1677;
inline constexpr UINT IDC_UPD_CONSTITUTION = 1678;
inline constexpr UINT IDC_UPD_INTELLIGENCE = 1679;
inline constexpr UINT IDC_UPD_WISDOM = 1680;
inline constexpr UINT IDC_UPD_CHARISMA = 1681;
inline constexpr UINT IDC_UPD_BASE_AC = 1682;
inline constexpr UINT IDC_UPD_BASE_THAC0 = 1683;
inline constexpr UINT IDC_UPD_ADJUSTED_AC = 1684;
inline constexpr UINT IDC_UPD_MELEE_THAC0 = 1685;
inline constexpr UINT IDC_UPD_DAMAGE_BONUS = 1686;
inline constexpr UINT IDC_UPD_MISSILE_THAC0 = 1687;
inline constexpr UINT IDC_UPD_SAVE_FIRST = 1688; // 1688-1692: the five saves in save order
inline constexpr UINT IDC_UPD_RANGER_MOVE = 1693;
inline constexpr UINT IDC_UPD_RANGER_HIDE = 1694;
inline constexpr UINT IDC_UPD_LEVEL2 = 1695;
inline constexpr UINT IDC_UPD_LEVEL3 = 1696;
inline constexpr UINT IDC_UPD_DUAL_CLASS = 1697;
inline constexpr UINT IDC_UPD_LEVEL4 = 1698;
inline constexpr UINT IDC_UPD_SILVER = 1699;
inline constexpr UINT IDC_UPD_COPPER = 1700;
inline constexpr UINT IDC_UPD_PLATINUM = 1701;
inline constexpr UINT IDC_UPD_ELECTRUM = 1702;
inline constexpr UINT IDC_UPD_ADD_AMOUNT = 1703;
inline constexpr UINT IDC_UPD_ADD = 731;
inline constexpr UINT IDC_UPD_HISTORY = 2242;
inline constexpr UINT IDC_UPD_SPIN_STRENGTH = 2225; // 2225-2231 with the score edits

} // namespace charupdate
