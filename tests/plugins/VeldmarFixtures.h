#pragma once
// Trolley export files of both layouts, made here: the Amberg layout (51
// fields separated by blanks after two title lines) and the Trimble layout
// (27 fields separated by commas after one title line), in GB18030 as the
// trolley software writes them. Rows are 0.625 m apart with the 5 m chord
// partner 8 rows ahead; cell (row, col) can be overridden.
#include "persist/AnsiTextFile.h"
#include "records/NumberText.h"

#include <QFile>
#include <QHash>
#include <QPair>
#include <QStringList>

struct TTrolleyFixture
{
    int Rows = 20;
    double K0 = 1000;
    // (data row from 1, column) -> text
    QHash<QPair<int, int>, QString> Cells;

    QString Name(int r) const { return QStringLiteral("P%1").arg(r); }
    double Chainage(int r) const { return K0 + 0.625 * (r - 1); }
    QString Cell(int r, int c, const QString& text) const { return Cells.value({r, c}, text); }

    QStringList AmbergLines() const
    {
        QStringList lines{QStringLiteral("安博格 GRP 轨道测量 导出"), QStringLiteral("测量点 轨枕 内插 里程 ...")};
        for (int r = 1; r <= Rows; ++r) {
            QStringList f;
            const bool p5 = r + 8 <= Rows;
            for (int c = 0; c <= 50; ++c) {
                QString t;
                if (c == 0)
                    t = Name(r);
                else if (c == 1)
                    t = QString::number(1000 + r);
                else if (c == 2)
                    t = QStringLiteral("N");
                else if (c == 3)
                    t = FormatFixed(Chainage(r), 3);
                else if (c >= 4 && c <= 7)
                    t = FloatToStr(0.1 * ((r * (c + 1)) % 7 - 3));
                else if (c == 8 || c == 12)
                    t = p5 ? Name(r + 8) : QStringLiteral("-");
                else if (c == 9 || c == 13)
                    t = p5 ? QStringLiteral("0.4") : QStringLiteral("-");
                else if (c == 10 || c == 14 || c == 11 || c == 15)
                    t = QStringLiteral("-");
                else if (c == 16)
                    t = QStringLiteral("1");
                else if (c >= 17 && c <= 20)
                    t = QStringLiteral("0");
                else if (c == 29)
                    t = QStringLiteral("备注%1").arg(r);
                else if (c == 30)
                    t = QStringLiteral("ID%1").arg(r);
                else
                    t = QStringLiteral("%1.5").arg(c);
                f << Cell(r, c, t);
            }
            lines << f.join(QLatin1Char(' '));
        }
        return lines;
    }

    QStringList TrimbleLines() const
    {
        QStringList lines{QStringLiteral("点名,轨枕,里程,高程,平面,设计超高,实测超高,超高,...")};
        for (int r = 1; r <= Rows; ++r) {
            QStringList f;
            const bool p5 = r + 8 <= Rows;
            for (int c = 0; c <= 26; ++c) {
                QString t;
                if (c == 0)
                    t = Name(r);
                else if (c == 1)
                    t = QString::number(2000 + r);
                else if (c == 2)
                    t = FormatFixed(Chainage(r), 3);
                else if (c == 11 || c == 19)
                    t = p5 ? Name(r + 8) : QString();
                else if (c == 14 || c == 22)
                    t = p5 ? QStringLiteral("0.2") : QString();
                else if (c == 15 || c == 23 || c == 16 || c == 17 || c == 18 || c == 24 || c == 25 || c == 26)
                    t = QString();
                else
                    t = FloatToStr(0.1 * ((r + c) % 5 - 2));
                f << Cell(r, c, t);
            }
            lines << f.join(QLatin1Char(','));
        }
        return lines;
    }

    static void Write(const QString& file, const QStringList& lines) { WriteTextFileLines(file, lines); }
};
