#include "game/packages/doc/LanguageTexts.h"

namespace game::doc::tw_ {

const LanguageTexts texts = {
    "為了確認你是家長",
    {"請用一根手指向上滑動", "請用一根手指向下滑動", "請用一根手指向左滑動", "請用一根手指向右滑動"},
    {
        "我們是一支專注於兒童遊戲開發的團隊，\n"
        "用心為孩子們製作溫和、安全又有趣的遊戲。",
        "Tallowfox 是我們為幼兒打造的系列遊戲，內容涵蓋\n"
        "照顧小動物、生活習慣、形狀顏色、音樂和啟蒙認知。",
        "Tallowfox 讓家長安心：沒有暴力內容，畫面和文字\n"
        "都適合幼兒，家長區域要先通過家長驗證才能進入。",
        "歡迎您隨時給我們發送意見和建議，\n"
        "幫助我們為孩子們做出更好的遊戲。",
    },
    "聯絡我們：",
    true,
};

}  // namespace game::doc::tw_
