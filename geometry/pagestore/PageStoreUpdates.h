#pragma once
// Reading the page store as a set of objects and writing objects back:
// replacing or deleting the object that holds a line, deleting the last or the
// selected objects, rebuilding the store from a set, dropping repeated or
// invalid objects, and looking objects up by kind or line.
//
// Removing objects gives the store that reading it as a set, emptying it and
// appending the other objects again would give (groups renumbered 1..n, each
// line's ControlValue its index before the change, lines that reading drops
// gone). It is done block by block: taking out one object, the selected
// objects or the objects equal to a given one rewrites the blocks that may
// hold them and leaves the renumbering of the others waiting in them; only a
// store whose groups are out of order is read as a set and appended again. Look-ups by
// kind copy out the objects they return and nothing else.
#include "records/PubTypes.h"

#include <functional>
#include <initializer_list>

TOLinesSet GetOlinesSetFromMylines();
TOLinesSet GetMylinesOlinesSet();
TOLinesSet GetMylinesOlinesSetOfUseType(int kind);
// The objects whose first line passes the test, in store order, as reading
// the store as a set gives them.
TOLinesSet GetMylinesOlinesSetWhere(const std::function<bool(const TLine& first)>& take);
TOLines GetMylinesOlinesOfLine(const TLine& line);
int GetMylinesGroupNumberOfLine(const TLine& line);
bool IsActivePageStagePage();
bool IsActivePageStageOrUsePage();

void WriteOlinesSetBackToMylines(const TOLinesSet& s);
// Removes the one object that holds the line: the store line that the line's
// ControlValue names when it equals the line, else the first equal store line.
void DeleteMylinesOlinesOfLine(const TLine& line);
void ReplaceMylinesOlinesOfLine(const TLine& oldLine, const TOLines& newObject);
void ReplaceMylinesOlinesSet(const TOLinesSet& oldSet, const TOLinesSet& newSet);
// An object fit to stand in place of another: at least one line, every point
// and radius finite and within ±1e12. Anything else is what an unfinished
// computation leaves (missing values read as ±1e30).
bool IsDrawableObject(const TOLines& o);
inline const QString kMsgReplacementNotDrawable = QStringLiteral("新图形无法生成，原对象保留，操作失败！");
// Throws TarvolaError(kMsgReplacementNotDrawable) unless every object given
// (empty ones passed over) is drawable: for a command to call before it
// changes the page, so that nothing the page cannot read replaces anything.
void RequireDrawableObjects(std::initializer_list<const TOLines*> objects);
void RequireDrawableObjects(const TOLinesSet& objects);
// The objects holding the first lines of `oldSet` replaced by those of
// `freshSet`, only when every object of these is drawable and there is one
// when `oldSet` has one (empty entries are passed over); else the page stays
// as it is and TarvolaError(kMsgReplacementNotDrawable) is thrown.
void ReplaceMylinesObjectsChecked(const TOLinesSet& oldSet, const TOLinesSet& freshSet);
void ReplaceMylinesObjectChecked(const TLine& oldLine, const TOLines& fresh);

// Keeps the page store as it is when made and puts it back when its scope is
// left by an exception: an edit that takes an object out of the page and
// then fails before its replacement is in loses nothing. A copy of the store
// shares its blocks, so keeping it costs one pointer per block. When the
// window has put another page in the store meanwhile, it leaves that page
// alone.
class TPageStoreRollback
{
public:
    TPageStoreRollback();
    ~TPageStoreRollback();
    TPageStoreRollback(const TPageStoreRollback&) = delete;
    TPageStoreRollback& operator=(const TPageStoreRollback&) = delete;

private:
    int m_exceptions = 0;
    quint64 m_page = 0;
    TLines m_saved;
};

void DeleteOlinesSetFromMylines(const TOLinesSet& s);
inline void RemoveOlinesSetFromMylines(const TOLinesSet& s) { DeleteOlinesSetFromMylines(s); }
void RemoveOlinesFromMylines(const TOLines& o);
void RemoveOlinesSetFromMylinesByProperty(const TOLinesSet& s);
void RemoveSameOlinesFromMylines(const TLines& store, const TOLines& o, bool& changed, TLines& result);
void SetMylinesOlinesSet(const TOLinesSet& s);
void AppendOlinesToMylinesIfNew(const TOLines& o);
void RebuildMylinesWithoutGroup(int group);
void DeleteLastOlinesFromMylines();
void DeleteSelectedOlinesFromMylines();
void AddOlinesSetToMylines(const TOLinesSet& s);
void RemoveInvalidOlinesFromMylines();
TLines GetLinesWithoutSelectedOlines(const TLines& lines);
TOLines SetSingleCurveOlinesKind(TOLines& o);
