#pragma once
// Result records of one solved load case: element end forces and end
// displacements, and support reactions.
#include <QList>
#include <QString>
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

// Extreme end forces and end displacements of one element under a moving
// load, each force extreme with the two other forces of the same loading at
// that end (companions). The f-prefixed fields are the minima.
struct TEleCompositForceData
{
    double NNi = 0, NQi = 0, NMi = 0, QNi = 0, QQi = 0, QMi = 0, MNi = 0, MQi = 0, MMi = 0;
    double NNj = 0, NQj = 0, NMj = 0, QNj = 0, QQj = 0, QMj = 0, MNj = 0, MQj = 0, MMj = 0;
    double fNNi = 0, fNQi = 0, fNMi = 0, fQNi = 0, fQQi = 0, fQMi = 0, fMNi = 0, fMQi = 0, fMMi = 0;
    double fNNj = 0, fNQj = 0, fNMj = 0, fQNj = 0, fQQj = 0, fQMj = 0, fMNj = 0, fMQj = 0, fMMj = 0;
    double uui = 0, VVi = 0, ooi = 0, uuj = 0, VVj = 0, ooj = 0;
    double fuui = 0, fVVi = 0, fooi = 0, fuuj = 0, fVVj = 0, fooj = 0;
};

// Envelope of a stage: comForce per element number (slot 0 zero), hvm the
// reactions (1-based, may be empty).
struct TComAppfResult
{
    QList<TEleCompositForceData> comForce;
    QList<TReactorForce> hvm;
};

// Results of one construction stage or case of a staged calculation.
struct TStructureInternalForceData
{
    QString pageName;
    bool isSingleValueType = false;
    TAppfResult tempResult;
    TAppfResult loadResult;
    TAppfResult selfwResult;
    TAppfResult shringeResult;
    TAppfResult creepResulte;
    TAppfResult disResult;
    TAppfResult psbResult;
    TAppfResult SumResult;
    TAppfResult IncrementResult;
    TComAppfResult CompositeResult;
};

// Stage results of the last staged calculation, slot 0 empty.
using TTotalInternalForceData = QList<TStructureInternalForceData>;
