/*
 * Defines the shared run-time values and builds the promotion service's endpoints from one base
 * address, ignoring trailing slashes.
 */
#include "game/native/GlobalV.h"

namespace game {

GlobalValues GlobalV;
bool isShowAds = false;

ConnectUtil ConnectUtil::forHost(std::string baseUrl) {
    while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
    if (baseUrl.empty()) return {};
    return {baseUrl + "/api/promotin?", baseUrl + "/api/getMarketUrl?", baseUrl + "/promotin?"};
}

}  // namespace game
