#pragma once
// Drawing a set of objects: the one place that decides how an object looks.
// Structure and compound objects, kinds with a renderer of their own, kinds
// that plug-ins registered, and plain lines for all others. The renderers of
// the kinds belong to the subsystems that own them; each registers its
// renderer under the renderer's name when its library starts. Drawing reads
// the objects only.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

#include <QString>
#include <functional>

using TObjectRenderer = std::function<void(TCanvas& canvas, const TOLines& olines)>;

void RegisterObjectRenderer(const QString& renderer, TObjectRenderer draw);
void UnregisterObjectRenderer(const QString& renderer);
// Name of the renderer the dispatch uses for a kind name (empty: none).
QString RendererOfKindName(const QString& name);

// What the dispatch reads of the drawing window; unset members fall back to
// the line plotter, the view of the active window and its edit modes.
struct TObjectRenderHost
{
    // The object overlaps the visible area.
    std::function<bool(const TOLines& olines)> IsObjectInView;
    // Draws every line with its own colour, width and style.
    std::function<void(TCanvas& canvas, const TOLines& olines)> PlotOlines;
    // Marks the centre snap points of the page, when they are shown (unset:
    // the snap points of the active page while its centre snap is on).
    std::function<void(TCanvas& canvas)> DrawCenterPoints;
    // One of the move, copy, mirror, rotate, trim or extend modes is on.
    std::function<bool()> IsEditModeOn;
};
void SetObjectRenderHost(TObjectRenderHost host);

// Draws objects 1.. of the set; stops at the first empty object.
void DrawOlinesSet(TCanvas& canvas, const TOLinesSet& set, bool isBmp);
// Draws the objects of a line store (the page store) in store order as
// DrawOlinesSet draws the set that reading the store gives, without building
// that set: plain objects are drawn straight from the store. An object none of
// whose lines is kept is passed over. The store is only read. `elementLines`
// receives the number of lines in element objects (kind 20).
void DrawLinesStore(TCanvas& canvas, const TLines& store, int* elementLines = nullptr);
// Draws a compound object part by part (parts by the "GP=" of each line).
void ShowCompoundOlinesset(TCanvas& canvas, const TOLines& olines);
