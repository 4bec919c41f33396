#pragma once

#include <vector>

#include "game/ui/BaseDialogLayer.h"
#include "game/ui/PopWinDomain.h"

namespace game {

class BasePopWinLayer;
using PopWinList = std::vector<engine::Ptr<BasePopWinLayer>>;

// A dialog with a popup kind: the kind gives its drawing order and the permission list it joins when
// presented. Typed accessors rather than one text-keyed reader: an unknown key cannot even be asked for.
class BasePopWinLayer : public BaseDialogLayer {
  public:
    explicit BasePopWinLayer(PopWinDomain_type type);

    PopWinDomain_type getType() const { return m_type; }
    void setType(PopWinDomain_type type) { m_type = type; }
    int getZOrder() const { return m_ZOrder; }
    void setZOrder(int zOrder) { m_ZOrder = zOrder; }
    // The permission list of PopWinUiManager this popup joins when presented.
    PopWinList& getTable() const { return *m_managerTable; }
    void setTable(PopWinList& table) { m_managerTable = &table; }

    void insertToManager();
    void removeToManager();
    // Out of its list and out of the scene, at once.
    void destroy();

  private:
    PopWinDomain_type m_type;
    int m_ZOrder;
    PopWinList* m_managerTable;
};

}  // namespace game
