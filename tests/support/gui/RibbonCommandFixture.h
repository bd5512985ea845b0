#pragma once
// The editing fixture with the ribbon's command table: each test registers
// the commands it runs, presses them by number and reads what they left on
// the page and said.
#include "EditingFixture.h"

#include "commands/UIRibbonCommandManger.h"
#include "records/MessageBox.h"

class RibbonCommandFixture : public EditingFixture
{
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        RegisterUIRibbonCommandManger();
        RegisterCommands();
    }
    void TearDown() override
    {
        // The handlers hold this fixture: the next test registers its own.
        UnregisterUIRibbonCommandManger();
        EditingFixture::TearDown();
    }
    // The commands under test, registered on the table.
    virtual void RegisterCommands() = 0;

    static void Exec(quint32 id) { ExecuteRibbonCommand(id); }
    static TOLinesSet Page() { return GetMylinesOlinesSet(); }
    static QString LastMessage() { return MessageRecorder::current()->lastText(); }
    static void AddObject(TOLines o, int kind = 0)
    {
        for (qsizetype i = 1; i < o.size(); ++i)
            o[i].LineGroupUseType = kind;
        AppendOlinesToMylines(o);
    }
};
