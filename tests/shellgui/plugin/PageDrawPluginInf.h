#pragma once
// Interface between the page-drawing test module and the tests.
#include <QUuid>

// Offered by the test module at "/Services/Test/PageDraw".
class ITestPageDraw
{
public:
    static inline const QUuid IID{"{6A1F0D3C-52B7-4E8A-9C41-7D2E8B5F0A93}"};
    virtual ~ITestPageDraw() = default;
    // Draws a red square of the given side with its lower-left corner at
    // (x, y) onto the active page through the host's page service; returns
    // the active page's number, 0 when the service is missing.
    virtual int DrawSquare(double x, double y, double side) = 0;
};
