#include "game/packages/doc/LanguageTexts.h"

namespace game::doc::cn_ {

const LanguageTexts texts = {
    "为了确认你是家长",
    {"请用一根手指向上滑动", "请用一根手指向下滑动", "请用一根手指向左滑动", "请用一根手指向右滑动"},
    {
        "我们是一支专注于儿童游戏开发的团队，\n"
        "用心为孩子们制作温和、安全又有趣的游戏。",
        "Tallowfox 是我们为幼儿打造的系列游戏，内容涵盖\n"
        "照顾小动物、生活习惯、形状颜色、音乐和启蒙认知。",
        "Tallowfox 让家长安心：没有暴力内容，画面和文字\n"
        "都适合幼儿，家长区域要先通过家长验证才能进入。",
        "欢迎您随时给我们发送意见和建议，\n"
        "帮助我们为孩子们做出更好的游戏。",
    },
    "联系我们：",
    false,
};

}  // namespace game::doc::cn_
