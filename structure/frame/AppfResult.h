#pragma once
// Result records of one solved load case: element end forces and end
// displacements, and support reactions.
#include <QList>
#include <cstdint>

struct TEleSingleForceData
{
    double NNi = 0;
    double QQi = 0;
    double MMi = 0;
    double NNj = 0;
    double QQj = 0;
    double MMj = 0;
    double uui = 0;
    double VVi = 0;
    double ooi = 0;
    double uuj = 0;
    double VVj = 0;
    double ooj = 0;
};

struct TReactorForce
{
    double H = 0;
    double V = 0;
    double M = 0;
    int32_t jdh = 0;
};

// Both lists are 1-based (slot 0 empty).
struct TAppfResult
{
    QList<TEleSingleForceData> mnqForce;
    QList<TReactorForce> hvm;
};
