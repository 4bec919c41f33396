#include "AssetTable.h"

namespace assetgen {

namespace {

namespace p = palette;

constexpr Ink kLight{p::white, p::ink};            // on coloured buttons
constexpr Ink kDark{p::ink, rgb(0xffffff, 0.9f)};  // on light panels
constexpr Ink kTitle{rgb(0x1f8fd0), p::white};     // headings
constexpr Ink kNone{};

std::array<std::string, 3> each(const char* cn, const char* tw, const char* en) {
    return {cn, tw, en};
}
std::array<std::string, 3> word(const char* text) {
    return {text, "", ""};
}

const std::string kMain = "images/layer/MainLayer/";
const std::string kChoose = "images/layer/chooseLayer/";
const std::string kParent = "images/layer/ParentControl/";
const std::string kRate = "images/layer/RateLayer/";
const std::string kExit = "images/layer/PopWinLayer/exitGamePopWin/";
const std::string kPromote = "images/layer/PopWinLayer/promote/";
const std::string kCommon = "images/layer/gameLayer/Common/";
const std::string kList = "images/layer/gameLayer/BtnList/";
const std::string kParlour = "images/layer/gameLayer/ParlourRoom/";

// A care game's small list icon and its big dragged copy.
void addGameIcons(std::vector<AssetRow>& rows) {
    for (const char* key : {"food", "milk", "biscuit", "water", "paper", "soap", "brush", "shower", "blower",
                            "ball", "frisbee", "palm", "tease"}) {
        // Small: sits 10 points above the centre of its 100 x 86 button, list step 90 in the parlour.
        rows.push_back({kList,
                        std::string("btn_gamelist_") + key + ".png",
                        Lang::Shared,
                        64,
                        64,
                        Look::Clear,
                        {},
                        key,
                        {},
                        kNone});
        // Big: the dragged icon, the tool of the tool games, the ball and frisbee props.
        rows.push_back({kList,
                        std::string("btn_gamelist_Big") + key + ".png",
                        Lang::Shared,
                        130,
                        130,
                        Look::Clear,
                        {},
                        key,
                        {},
                        kNone});
    }
}

std::vector<AssetRow> build() {
    std::vector<AssetRow> rows = {
        // Home screen. Backgrounds are the design size; screens cover the window with them.
        {kMain + "bg/", "spr_main_Bg.png", Lang::Shared, 1024, 768, Look::Scene, {}, "homeScene", {}, kNone},
        // Its centre sits half its height under y 234 of the middle: 84 high, it ends above y 148, the
        // lowest a 19.5:9 window shows.
        {kMain, "spr_start_Btn.png", Lang::Shared, 240, 84, Look::Button, p::grassDeep, "play", {}, kNone},
        // At (69, 123) on the 1024 x 192 top anchor.
        {kMain, "parentRect.png", Lang::Each, 124, 64, Look::Button, p::lilac, "",
         each("家长", "家長", "Parents"), kLight},
        // Shown at scale 0.15 in the parents' area.
        {kMain,
         "spr_main_logo.png",
         Lang::Each,
         640,
         280,
         Look::Clear,
         {},
         "puppy",
         each("照顾小狗", "照顧小狗", "Pupcare"),
         kTitle},
        // The jelly button is shown at scale 0.5; its icon sits at (w/2, 7h/16).
        {kMain, "promote_bg.png", Lang::Shared, 300, 320, Look::Panel, p::pink, "", {}, kNone},
        {"images/mainLayer/", "promote_icon.png", Lang::Shared, 200, 200, Look::Clear, {}, "gift", {}, kNone},
        {kMain, "promote_new.png", Lang::Shared, 110, 56, Look::Button, p::red, "", word("NEW"), kLight},

        // Choose screen: the board hangs from the top edge; the light is its blinking twin.
        {kChoose, "spr_background.png", Lang::Shared, 1024, 768, Look::Scene, {}, "chooseScene", {}, kNone},
        {kChoose, "spr_board.png", Lang::Shared, 380, 280, Look::Clear, {}, "board", {}, kNone},
        {kChoose, "spr_light.png", Lang::Shared, 380, 280, Look::Clear, {}, "boardLights", {}, kNone},

        // Parental gate: the notice is stretched around the prompt, so its corners stay within a third.
        {kParent, "noticeBg.png", Lang::Shared, 150, 150, Look::Panel, rgb(0x4a90b8, 0.95f), "", {}, kNone},
        {kParent, "finger.png", Lang::Shared, 90, 100, Look::Clear, {}, "finger", {}, kNone},

        // Parents' area. The back button's inset is white so the game's tint shows true.
        {kParent, "bg.png", Lang::Shared, 1024, 768, Look::Scene, {}, "parentsScene", {}, kNone},
        {kParent, "backBg.png", Lang::Shared, 100, 100, Look::Round, p::white, "", {}, kNone},
        {kParent, "backInsetBg.png", Lang::Shared, 76, 76, Look::Clear, {}, "disc", {}, kNone},
        {kParent, "back.png", Lang::Shared, 48, 40, Look::Clear, {}, "arrow", {}, kNone},
        {kParent,
         "about.png",
         Lang::Each,
         360,
         80,
         Look::Clear,
         {},
         "",
         each("家长专区", "家長專區", "For grown-ups"),
         kTitle},
        {kParent,
         "logo.png",
         Lang::Each,
         240,
         100,
         Look::Clear,
         {},
         "fox",
         each("Tallowfox", "Tallowfox", "Tallowfox"),
         kTitle},
        {kParent + "en_/", "facebook.png", Lang::Shared, 200, 70, Look::Button, p::blue, "",
         word("Follow us"), kLight},

        // Rate button: shown at scale 0.8 at the bottom left, its label centred on it.
        {kRate, "bg_rateUs.png", Lang::Shared, 260, 90, Look::Button, p::orange, "", {}, kNone},
        {kRate,
         "rateUs.png",
         Lang::Each,
         210,
         56,
         Look::Clear,
         {},
         "",
         each("给我们评分", "給我們評分", "Rate us"),
         kLight},

        // Promotion page: the banner hangs across the 1024-point width.
        {kPromote, "promote_bg.png", Lang::Shared, 1024, 768, Look::Scene, {}, "promoteScene", {}, kNone},
        {kPromote, "banner.png", Lang::Shared, 1024, 100, Look::Clear, {}, "banner", {}, kNone},
        {kPromote, "close.png", Lang::Shared, 72, 72, Look::Round, p::red, "cross", {}, kNone},

        // Exit confirmation: a 600 x 400 panel; buttons at (W/4, H/5 + 10) and (3W/4, H/5 + 10).
        {kExit, "bg.png", Lang::Shared, 600, 400, Look::Panel, p::cream, "", {}, kNone},
        {kExit,
         "exitWord.png",
         Lang::Each,
         480,
         90,
         Look::Clear,
         {},
         "",
         each("确定要退出游戏吗？", "確定要退出遊戲嗎？", "Leave the game?"),
         kDark},
        {kExit, "button.png", Lang::Shared, 200, 84, Look::Button, p::grassDeep, "", {}, kNone},
        {kExit, "ok.png", Lang::Each, 140, 52, Look::Clear, {}, "", each("确定", "確定", "OK"), kLight},
        {kExit,
         "cancle.png",
         Lang::Each,
         140,
         52,
         Look::Clear,
         {},
         "",
         each("取消", "取消", "Cancel"),
         kLight},
        {kExit, "bone.png", Lang::Shared, 150, 76, Look::Clear, {}, "bone", {}, kNone},

        // The popup close button (no popup of the game asks for it yet).
        {"images/commonRes/", "closeBtn.png", Lang::Shared, 72, 72, Look::Round, p::red, "cross", {}, kNone},

        // Rooms: each room picture is centred on the 1024 x 768 home background.
        {kParlour, "spr_background.png", Lang::Shared, 1024, 768, Look::Scene, {}, "parlourScene", {}, kNone},
        {"images/layer/gameLayer/BathRoom/",
         "spr_background.png",
         Lang::Shared,
         1024,
         768,
         Look::Scene,
         {},
         "bathScene",
         {},
         kNone},
        {"images/layer/gameLayer/YardRoom/",
         "spr_background.png",
         Lang::Shared,
         1024,
         768,
         Look::Scene,
         {},
         "yardScene",
         {},
         kNone},
        {kParlour, "spr_dog_shadow.png", Lang::Shared, 240, 50, Look::Clear, {}, "shadow", {}, kNone},
        // The bowl node is 150 x 100; food is drawn between the back and the front.
        {kParlour, "spr_bowl_1.png", Lang::Shared, 150, 100, Look::Clear, {}, "bowlFront", {}, kNone},
        {kParlour, "spr_bowl_2.png", Lang::Shared, 150, 100, Look::Clear, {}, "bowlBack", {}, kNone},
        // Pieces land 20 points apart.
        {kParlour, "spr_food_frame.png", Lang::Shared, 24, 20, Look::Clear, {}, "kibble", {}, kNone},

        // Want bubbles: the icon sits at (110, 60) in the red one and (70, 90) in the blue one.
        {kCommon, "spr_tips_bubble_1.png", Lang::Shared, 220, 160, Look::Clear, {}, "bubbleRed", {}, kNone},
        {kCommon, "spr_tips_bubble_2.png", Lang::Shared, 150, 180, Look::Clear, {}, "bubbleBlue", {}, kNone},
        {kCommon, "btn_go_back.png", Lang::Shared, 96, 96, Look::Round, p::orange, "back", {}, kNone},
        {kCommon, "spr_hint_hand.png", Lang::Shared, 120, 120, Look::Clear, {}, "pointingHand", {}, kNone},

        // Room transition: bar background B = 560 wide; caps L = 22, middle M = 16.
        {kCommon, "spr_tree.png", Lang::Shared, 120, 200, Look::Clear, {}, "pine", {}, kNone},
        {kCommon, "spr_room.png", Lang::Shared, 160, 150, Look::Clear, {}, "home", {}, kNone},
        {kCommon, "spr_underbrush.png", Lang::Shared, 140, 70, Look::Clear, {}, "bush", {}, kNone},
        {kCommon, "spr_cloudOne.png", Lang::Shared, 160, 80, Look::Clear, {}, "cloud", {}, kNone},
        {kCommon, "spr_cloudTwo.png", Lang::Shared, 120, 60, Look::Clear, {}, "cloud", {}, kNone},
        {kCommon,
         "spr_progress_mainbg.png",
         Lang::Shared,
         640,
         96,
         Look::Clear,
         {},
         "progressPanel",
         {},
         kNone},
        {kCommon,
         "spr_progress_highlight.png",
         Lang::Shared,
         600,
         22,
         Look::Clear,
         {},
         "progressShine",
         {},
         kNone},
        {kCommon, "spr_progress_bg.png", Lang::Shared, 560, 44, Look::Clear, {}, "progressTrack", {}, kNone},
        {kCommon, "spr_progress_left.png", Lang::Shared, 22, 34, Look::Clear, {}, "progressLeft", {}, kNone},
        {kCommon, "spr_progress_mid.png", Lang::Shared, 16, 34, Look::Clear, {}, "progressMid", {}, kNone},
        {kCommon,
         "spr_progress_right.png",
         Lang::Shared,
         22,
         34,
         Look::Clear,
         {},
         "progressRight",
         {},
         kNone},

        // Care-game list button, 1.05 times bigger while pressed.
        {kList, "btn_gamelist_btnbg.png", Lang::Shared, 100, 86, Look::Button, p::cream, "", {}, kNone},
        // Navigation list: places 110 points apart.
        {kList, "btn_funclist_home.png", Lang::Shared, 96, 96, Look::Round, p::sun, "home", {}, kNone},
        {kList, "btn_funclist_back.png", Lang::Shared, 96, 96, Look::Round, p::orange, "back", {}, kNone},
        {kList, "btn_funclist_choose.png", Lang::Shared, 96, 96, Look::Round, p::mint, "puppy", {}, kNone},
        {kList, "btn_funclist_bathroom.png", Lang::Shared, 96, 96, Look::Round, p::sky, "bathtub", {}, kNone},
        {kList, "btn_funclist_yardroom.png", Lang::Shared, 96, 96, Look::Round, p::grass, "tree", {}, kNone},
        {kList,
         "btn_funclist_parlourroom.png",
         Lang::Shared,
         96,
         96,
         Look::Round,
         p::peach,
         "sofa",
         {},
         kNone},
        {kList, "btn_settings_normal.png", Lang::Shared, 96, 96, Look::Round, p::skyDeep, "door", {}, kNone},
        {kList,
         "btn_settings_select.png",
         Lang::Shared,
         96,
         96,
         Look::Round,
         p::orange,
         "doorOpen",
         {},
         kNone},
    };
    addGameIcons(rows);
    addParentCorner(rows);
    addTurnMe(rows);
    addRoomProps(rows);
    return rows;
}

}  // namespace

const std::vector<SheetRow>& sheetTable() {
    static const std::vector<SheetRow> sheets = {
        // The biscuit game plays frames 1 to 6 and stays on the last; shown at 1.5 times the prop scale.
        {kParlour,
         "spr_biscuit_frame",
         100,
         50,
         {"biscuit1", "biscuit2", "biscuit3", "biscuit4", "biscuit5", "biscuit6"}},
    };
    return sheets;
}

const std::vector<AssetRow>& assetTable() {
    static const std::vector<AssetRow> rows = build();
    return rows;
}

}  // namespace assetgen
