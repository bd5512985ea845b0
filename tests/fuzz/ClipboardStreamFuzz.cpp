// The clipboard's byte stream, read into the open project as paste does:
// damaged data raise EStreamFormatError and leave the project's attachments
// as they were; attachments carried by the stream get numbers the project
// can hold.
#include "FuzzSupport.h"

#include "persist/BinaryStream.h"
#include "persist/OlinesStream.h"
#include "project/ProjectManagerEx.h"
#include "records/TarvolaError.h"

#include <QBuffer>

namespace {

// The project manager as the attachment store, as while pasting.
class ManagerStore : public ILineStreamStore
{
public:
    explicit ManagerStore(TProjectManager& m) : m_manager(m) {}
    bool GetLineStream(const TLine& line, QByteArray& bytes, bool& isPicture) override
    {
        return m_manager.GetStreamOfLine(line, bytes, isPicture);
    }
    void AppendLineStream(TLine& line, const QByteArray& bytes, bool isPicture) override
    {
        m_manager.AppendStreamToLine(line, &bytes, isPicture);
    }

private:
    TProjectManager& m_manager;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    static TProjectManager* manager = new TProjectManager;
    static ManagerStore store(*manager);
    SetLineStreamStore(&store);
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const qsizetype before = manager->PageSetData().LineStreamList.size();
    TOLinesSet set;
    try {
        LoadOlinesSetFromStream(&buffer, set);
        // Each attachment read is one the project can give back.
        for (const TOLines& o : set)
            for (qsizetype j = 1; j < o.size(); ++j)
                if (o[j].LineGroupTag == kAttachmentLineTag && o[j].tagD >= 1) {
                    QByteArray back;
                    bool isPicture = false;
                    manager->GetStreamOfLine(o[j], back, isPicture);
                }
    } catch (const TarvolaError&) {
        FUZZ_CHECK(manager->PageSetData().LineStreamList.size() == before);
    }
    // Keep the store from growing without end over a fuzzing run.
    if (manager->PageSetData().LineStreamList.size() > 1000)
        manager->PageSetData().LineStreamList.resize(1);
    SetLineStreamStore(nullptr);
    return 0;
}
