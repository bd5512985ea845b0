#include "BridgeFormSteps.h"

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
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = new QPushButton(QStringLiteral("关闭(&C)"), form);
    buttons->addWidget(close);
    buttons->addWidget(new QPushButton(QStringLiteral("帮助(&H)"), form));
    root->addLayout(buttons);
    return close;
}
