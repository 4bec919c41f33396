#pragma once

#include "game/ui/BaseScreenLayer.h"

namespace test {

// A stacked dialog that does nothing, as a care game or the promotion page stands on the screen stack.
inline engine::Ptr<game::BaseScreenLayer> stackedDialog() {
    auto d = engine::make<game::BaseScreenLayer>();
    d->isDialogLayer = true;
    d->setName("Dialog");
    return d;
}

}  // namespace test
