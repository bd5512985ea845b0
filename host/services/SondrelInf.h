#pragma once
// The report services of Sondrel as the host's support forms call them:
// "/Services/Sondrel/ManTang" (the full-hall scaffold report) and
// "/Services/Sondrel/GGBeiLei" (the steel-pipe and Bailey support report).
// Every request gives a new report object.
#include "records/PubTypes.h"

#include <QUuid>

class IManTangWord
{
public:
    static inline const QUuid IID{"{22E97A3F-C3FD-4CF6-9990-9EAFAB1C3DA1}"};
    virtual ~IManTangWord() = default;
    virtual void ExportToWord(TLine& argLine, TOlinesSetSet& resultOlinesSetSet) = 0;
};

class IGGBeiLeiWord
{
public:
    static inline const QUuid IID{"{39BD8FDD-A9B2-450A-BB14-E7F16416EBE2}"};
    virtual ~IGGBeiLeiWord() = default;
    virtual void ExportToWordOfGGBL(TLine& argLine, TOlinesSetSet& drawOlinesSetSet, TOlinesSetSet& manTangOlinesSetSet,
                                    TOlinesSetSet& resultOlinesSetSet) = 0;
};
