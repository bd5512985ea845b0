#include "DrawContext.h"
#include "PaintLabels.h"

TDrawContext& DrawContext()
{
    static TDrawContext ctx;
    return ctx;
}

namespace {
// One list of value labels for every open paint, the innermost last.
QList<TPaintLabels>& PaintLabelStack()
{
    static QList<TPaintLabels> stack;
    return stack;
}
} // namespace

TPaintLabels* PaintValueLabels() { return PaintLabelStack().isEmpty() ? nullptr : &PaintLabelStack().last(); }

DrawContextScope::DrawContextScope(const TDrawContext& ctx) : m_saved(DrawContext())
{
    DrawContext() = ctx;
    PaintLabelStack().append(TPaintLabels());
}

DrawContextScope::~DrawContextScope()
{
    DrawContext() = m_saved;
    PaintLabelStack().removeLast();
}
