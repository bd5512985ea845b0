#pragma once
// RoundToDigits (records/NumberText.h) for many values in a row under one
// floating-point environment: the rounding mode is read once, when the
// rounder is made.
class TDigitRounder
{
public:
    explicit TDigitRounder(int digits);
    double operator()(double value) const;

private:
    int m_digits;
    bool m_nearest;
};
