// The media library's class page and roll call, as the program makes them:
// the media library finds this factory through kiru_class_page_factory.
#include "ClassPagePorts.h"
#include "ClassPanelWidgetImpl.h"
#include "RollCallDialogImpl.h"

namespace {
class ClassPageFactoryImpl final : public ClassPageFactory
{
public:
    ClassPanelWidget* createClassPanel(QWidget* parent) override { return new ClassPanelWidgetImpl(parent); }
    RollCallDialog* createRollCallDialog(QWidget* parent) override { return new RollCallDialogImpl(parent); }
};
} // namespace

extern "C" ClassPageFactory* kiru_class_page_factory()
{
    static ClassPageFactoryImpl factory;
    return &factory;
}
