// The help buttons of the calculation forms, pressed in the program as it is
// laid out after installation (the build's bin folder): each opens the help
// page shipped beside the program with the desktop's default program.
#include "../OrvixWindow.h"
#include "desktop/DefaultProgram.h"
#include "records/MessageBox.h"

#include "basket/GuaLanFm.h"
#include "cable/KousuoFm.h"
#include "cable/lanSuoP.h"
#include "convert/ForceTransformFm.h"
#include "forms/SnapFm.h"
#include "segments/BridgeGhFm.h"
#include "segments/EleSegFm.h"
#include "sections/BoxSecFm.h"
#include "sections/YaGanFm.h"
#include "sheetpile/GangBanZhuangP.h"
#include "space/ForceShuXinFm.h"
#include "standard/CheZhanZhutiFm.h"

#include <QAbstractButton>
#include <QFileInfo>

#include <memory>

namespace {
class HelpButtonsTest : public OrvixWindowTest
{
protected:
    void SetUp() override
    {
        OrvixWindowTest::SetUp();
        m_previous = SetDefaultProgramOpener([this](const QString& f) {
            opened << f;
            return true;
        });
    }
    void TearDown() override
    {
        SetDefaultProgramOpener(m_previous);
        OrvixWindowTest::TearDown();
    }
    QStringList opened;
    TDefaultProgramOpener m_previous;
};

using Make = std::function<std::unique_ptr<QWidget>(QWidget*)>;
template <class Form>
Make Maker()
{
    return [](QWidget* parent) { return std::make_unique<Form>(parent); };
}

QAbstractButton* HelpButton(QWidget* form)
{
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (b->text().trimmed() == QStringLiteral("帮助(&H)"))
            return b;
    return nullptr;
}

TEST_F(HelpButtonsTest, EveryCalculationFormOpensTheShippedHelpPage)
{
    const QList<std::pair<const char*, Make>> forms = {
        {"section", Maker<TBoxSecFm>()},
        {"compression member", Maker<TYaGanFm>()},
        {"girder segments", Maker<TeleSegFm>()},
        {"bridge stages", Maker<TBridgeGhFm>()},
        {"forced conversion", Maker<TForceTransformFm>()},
        {"spatial forces", Maker<TForceShuXin>()},
        {"station structure", Maker<TCheZhanZhutiFm>()},
        {"sheet piles", Maker<TGangBanZhuangFm>()},
        {"form traveller", Maker<TGuaLanFm>()},
        {"buckle cable", Maker<TkousuoFm>()},
        {"cable crane", Maker<TlsuoFm>()},
        {"snap settings", Maker<TsnapFm>()},
    };
    const QString page = QFileInfo(HostAppPath() + QStringLiteral("使用说明/平面杆件结构计算.html")).absoluteFilePath();
    ASSERT_TRUE(QFileInfo(page).isFile()) << page.toStdString();
    for (const auto& [name, create] : forms) {
        SCOPED_TRACE(name);
        opened.clear();
        MessageRecorder::current()->clear();
        const std::unique_ptr<QWidget> form = create(run.MainForm);
        QAbstractButton* help = HelpButton(form.get());
        ASSERT_NE(help, nullptr);
        help->click();
        EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
            << MessageRecorder::current()->lastText().toStdString();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(QFileInfo(opened[0]).absoluteFilePath(), page);
    }
}

} // namespace
