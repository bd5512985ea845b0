#include "BridgeFormSteps.h"
#include "BridgeHelp.h"

#include "forms/DialogSupport.h"
#include "kinds/ObjectDispatcher.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"

#include <QHBoxLayout>
#include <QPushButton>

bool RunFormStep(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
    return false;
}

void RedrawBridgeMainWindow()
{
    if (ObjectDispatchHost().RedrawMainWindow)
        ObjectDispatchHost().RedrawMainWindow();
}

QPushButton* AddCloseHelpRow(QWidget* form, QBoxLayout* root)
{
    auto* close = new QPushButton(QStringLiteral("关闭(&C)"), form);
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"), form);
    auto* buttons = ButtonRow({close, help});
    QObject::connect(help, &QPushButton::clicked, form, [] { ShowFormHelp(kBridgeHelp); });
    root->addLayout(buttons);
    return close;
}
