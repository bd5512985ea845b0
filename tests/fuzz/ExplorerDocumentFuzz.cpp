// An explorer object's document, its grids' cells and the explorer
// configuration come from project files and beside the executable: damaged
// bytes are refused with an error, anything readable is read without
// crashing, and a document or grid saved again reads back as saved.
#include "FuzzSupport.h"

#include "explorer/DudOzaMsgPack.h"
#include "explorer/InformationExploreP.h"
#include "explorer/JwDudOzaloreInf.h"
#include "records/TarvolaError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray saved;
    try {
        TDudOzaMsgPack doc;
        doc.LoadFromBytes(bytes);
        TDudOzaObjectType type;
        if (const TMsgNode* t = doc.ItemByName(QStringLiteral("ObjectType")))
            type.LoadFromMsgPack(t);
        for (size_t i = 0; i < doc.Keys.size(); ++i) {
            if (!doc.Keys[i].startsWith(QStringLiteral("Grid_")))
                continue;
            TDudOzaGridData grid(1, 1);
            doc.RestoreGrid(doc.Keys[i].mid(5), &grid, nullptr);
        }
        saved = doc.Encode();
    } catch (const TarvolaError&) {}
    // What is saved reads back as saved.
    if (!saved.isEmpty()) {
        TDudOzaMsgPack again;
        again.LoadFromBytes(saved);
        FUZZ_CHECK(again.Encode() == saved);
    }
    TDudOzaGridData grid(1, 1);
    bool read = true;
    try {
        LoadGridFromStream(grid, bytes);
    } catch (const TarvolaError&) {
        read = false;
    }
    if (read) {
        const QByteArray stream = SaveGridToStream(grid);
        TDudOzaGridData again(1, 1);
        LoadGridFromStream(again, stream);
        FUZZ_CHECK(SaveGridToStream(again) == stream);
    }
    try {
        TDudOzaObjectTypeList list;
        list.LoadFromXmlText(bytes);
        for (int i = 0; i < list.Count(); ++i)
            for (int g = 0; g < list.Items(i)->Count(); ++g)
                for (int o = 0; o < list.Items(i)->Items(g)->Count(); ++o)
                    list.Items(i)->Items(g)->Items(o)->GetEditTypeStr();
    } catch (const TarvolaError&) {}
    return 0;
}
