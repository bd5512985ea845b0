#include "DrawContext.h"

TDrawContext& DrawContext()
{
    static TDrawContext ctx;
    return ctx;
}

DrawContextScope::DrawContextScope(const TDrawContext& ctx) : m_saved(DrawContext()) { DrawContext() = ctx; }

DrawContextScope::~DrawContextScope() { DrawContext() = m_saved; }
