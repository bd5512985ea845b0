#pragma once
// Geometry imported from a CAD drawing: each picked entity becomes one object
// of the page, and the selected object of the page decides where the import
// goes (moved onto an arrow or indicator line, or turned into a section
// object that replaces the selected one).
#include "cad/DxfReader.h"
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <QStringList>

#include <functional>

// The object of one entity; empty for an entity of another type or one
// without extent (an arc of length 0, a circle of radius 0, an empty text).
TOLines CadEntityToOlines(const TCadEntity& entity);
// The objects of the entities in order, those without an object left out.
TOLinesSet CadEntitiesToOlinesSet(const QList<TCadEntity>& entities);

// The choice dialog "AutoCAD导入替换": the index of the caption chosen, −1
// when it was closed otherwise. Without a dialog installed the answer is −1.
using TCadImportChooser = std::function<int(const QStringList& captions)>;
// Installs the dialog; returns the one installed before.
TCadImportChooser SetCadImportChooser(TCadImportChooser chooser);
int ShowCadImportChoice(const QStringList& captions);

// The set to add to the page for the import and the selected object (empty
// when none or several are selected); `replaced` says whether the target is
// to be removed. Where the target's kind allows a choice, askYes is asked
// (the command asks the user); no answer is "No". Raises TarvolaError when
// the section cannot be built.
// The conversion of an import placed onto a girder profile object: choice 0
// makes a profile object of the joined imported lines, 1 reads them as the
// girder plan of the target. The girder-profile calculator's library
// registers it at start-up; the result replaces the target.
using TGirderProfileImportPlacer =
    std::function<TOLines(const TOLines& importedLines, const TOLines& target, int choice)>;
void SetGirderProfileImportPlacer(TGirderProfileImportPlacer placer);

TOLinesSet PlaceImportedOlinesSet(const TOLinesSet& imported, const TOLines& target, bool& replaced,
                                  const std::function<bool(const QString& question)>& askYes);
