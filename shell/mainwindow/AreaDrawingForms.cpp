#include "AreaDrawingForms.h"

TAreaDrawingForms& AreaDrawingForms()
{
    static TAreaDrawingForms forms;
    return forms;
}
