#include "tools/DimensionStyle.h"

#include "LongLineText.h"

#include <gtest/gtest.h>

// The custom text of a dimension, written on dimension lines whose texts hold
// 254 to 2,000 characters, reads back whole and leaves every key readable.
TEST(DimensionStyle, CustomTextOnLongTexts)
{
    ExpectBracketTextsOnLongTexts([](const TLine& l) { return GetDimensionBracketText(l); },
                                  [](TLine& l, const QString& text) { SetDimensionBracketText(l, text); });
}
