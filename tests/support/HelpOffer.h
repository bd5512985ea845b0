// The offer of the help page's folder, made where no program opens the page.
#pragma once

#include "records/MessageBox.h"

// Whether the offer was said, whatever followed it (the folder opened, or
// where it is when nothing opens it either).
inline bool OffersHelpFolder(const MessageRecorder& said)
{
    for (const MessageRecorder::Entry& e : said.entries())
        if (e.text.startsWith(QStringLiteral("没有能打开帮助文件的默认程序：")))
            return true;
    return false;
}
