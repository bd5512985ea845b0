#pragma once
// The steel-pipe and Bailey support report as the support form asks for it
// at "/Services/Sondrel/GGBeiLei" (offered by the Sondrel plug-in). Every
// request gives a new report object.
#include "records/PubTypes.h"

#include <QString>
#include <QUuid>

inline const QString PATH_GGBeiLeiWord = QStringLiteral("/Services/Sondrel/GGBeiLei");

class IGGBeiLeiWord
{
public:
    static inline const QUuid IID{"{39BD8FDD-A9B2-450A-BB14-E7F16416EBE2}"};
    virtual ~IGGBeiLeiWord() = default;
    virtual void ExportToWordOfGGBL(TLine& argLine, TOlinesSetSet& drawOlinesSetSet, TOlinesSetSet& manTangOlinesSetSet,
                                    TOlinesSetSet& resultOlinesSetSet) = 0;
};
