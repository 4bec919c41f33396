#pragma once

#include <array>
#include <cstddef>

namespace game {

// Popup kinds. The kind fixes a popup's drawing order and which permission list it joins.
enum class PopWinDomain_type {
    PopWinType_noticeDialog = 1,
    PopWinType_serverDialog = 2,
    PopWinType_touchADialog = 3,
    PopWinType_warnDialog = 4,
};

// Popup tags.
namespace PopWinDomain_Tag {
inline constexpr const char* PopWinTag_exitGame_ = "exitGame";
inline constexpr const char* PopWinTag_helpInfo_ = "helpInfo";
inline constexpr const char* PopWinTag_parentControl_ = "parentControl";
inline constexpr const char* PopWinTag_pause_ = "pause";
inline constexpr const char* PopWinTag_reckonTime_ = "reckonTime";
inline constexpr const char* PopWinTag_selDifficulty_ = "selDifficulty";
inline constexpr const char* PopWinTag_touchMask_ = "touchMask";
}  // namespace PopWinDomain_Tag

struct PopWinAttribute {
    int popWinDialog_ZOrder;
};

// Attributes of each popup kind, by the kind's value; warn dialogs draw above every other popup.
inline constexpr std::array<PopWinAttribute, 5> kPopWinAttributes{{{0}, {9999}, {9998}, {9997}, {10000}}};

constexpr const PopWinAttribute& PopWinDomain_attribute(PopWinDomain_type type) {
    return kPopWinAttributes[static_cast<size_t>(type)];
}

}  // namespace game
