#pragma once
// Hands a section over to the Revit add-in on this machine: one XML command
// asking it to create the family type "箱梁族", written as UTF-8 into the
// add-in's pipe. No value of the section is sent and no reply is read.
#include "tempsupport/BoxSection.h"

#include <QByteArray>
#include <QString>

class TBoxSectionRevit : public TBoxSection
{
public:
    using TBoxSection::TBoxSection;

    // The three lines, CR LF between them, no declaration, no terminator.
    static QByteArray RevitMessage();
    // Throws TarvolaError when the add-in's pipe does not exist or cannot be
    // opened in time; nothing is written then.
    void ExportRevit() const;

    // The add-in's pipe, "TarvolaRevitAdd" unless set (tests use their own).
    static QString PipeName();
    static void SetPipeName(const QString& name);
};
