#pragma once
// The report services of Sondrel as the host's support forms call them:
// "/Services/Sondrel/ManTang" (the full-hall scaffold report) and
// "/Services/Sondrel/GGBeiLei" (the steel-pipe and Bailey support report).
// Every request gives a new report object.
#include "records/PubTypes.h"
#include "services/GGBeiLeiWordInf.h"

#include <QUuid>

class IManTangWord
{
public:
    static inline const QUuid IID{"{22E97A3F-C3FD-4CF6-9990-9EAFAB1C3DA1}"};
    virtual ~IManTangWord() = default;
    virtual void ExportToWord(TLine& argLine, TOlinesSetSet& resultOlinesSetSet) = 0;
};
