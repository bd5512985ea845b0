#pragma once
// The project brief: its template with macros between "<%" and "%>"
// (a row macro carries its row template in parentheses, "<%Rows(...)%>",
// whose fields stand between "%" and "%"), and the records of its two
// tables built from a project object's grids and file list.
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

class IDudOzaGrid;
class TMsgNode;

// The text with "&", "<", ">" and quotes as entities: user text in the
// brief shows as text.
QString HtmlEscape(const QString& text);
// Lines joined with "<br>" after every line, each escaped; two spaces for
// an empty text.
QString BriefLines(const QString& text);

// A template split into literal text and macros.
class TBriefTemplate
{
public:
    struct TPart
    {
        bool IsMacro = false;
        QString Text;  // the literal, or the macro's name
        QString Param; // a row macro's template
    };
    // Raises TarvolaError for a macro that is not closed.
    void Compile(const QString& text, const QString& open, const QString& close);
    // The text with every macro answered by `value(name, param)`; an
    // unknown macro (value gives a null text) stays as written.
    QString Replace(const std::function<QString(const QString& name, const QString& param)>& value) const;
    const QList<TPart>& Parts() const { return m_parts; }

private:
    QList<TPart> m_parts;
    QString m_open, m_close;
};

struct TProcRecord
{
    int Id = 0;
    QString ProcName, ProcStat, Stat;
    int ProcDiff = 0;
    QString PlanStartTime, PlanEndTime, StartTime, EndTime;
};

struct TFileRecord
{
    int Id = 0;
    QString FileName, FileDescribe, Creator, CreateTime;
    // Bytes; kept whole (sizes above 65535 included).
    qint64 FileSize = 0;
};

// One record per data row of the plan: a process counts as started late
// when its actual start (or, without one, now) lies after its planned start
// (or, without one, now); the delay is the whole days between them.
QList<TProcRecord> BuildProcessRecords(const IDudOzaGrid& plan, const IDudOzaGrid& progress, double now);
// One record per member of the document's "FileList".
QList<TFileRecord> BuildFileRecords(const TMsgNode* fileList, const QString& nowText);

// The fields of a record as row macros answer them (texts escaped).
QString ProcField(const TProcRecord& r, const QString& name);
QString FileField(const TFileRecord& r, const QString& name);

// The colour state of an object at the cut-off: 0 not started (cut before
// the planned start, or no plan), 1 under construction, 2 finished (cut
// after the planned end).
int ProgressAt(const QString& propertyStr, double cut);
