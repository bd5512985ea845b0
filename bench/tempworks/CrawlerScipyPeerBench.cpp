// The crawler's worst position beside the pattern of work a user would pick
// instead in Python: numpy and scipy, LAPACK's banded Cholesky of the beam's
// stiffness factorised once, every crawler position a right-hand side. The
// peer runs in an interpreter embedded in this program, called once per
// iteration as a user's script would call its function; the interpreter is
// started once, before any timing.
#if defined(TARVOLA_SCIPY_PEER)

// Python before Qt, whose "slots" macro its headers would meet.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "CrawlerDeck.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The beam as the Eigen peer in TrestleBench.cpp takes it (joints every
// 0.1 m over the supports the calculation uses, a deflection and a rotation
// at each, the deflections at the supports held), written as a numpy user
// writes it: the elements' stiffness and every position's strip loads as
// arrays, assembled by index into the band and the right-hand sides, one
// banded solve of all positions, every element's end moments at once.
constexpr const char* kPeer = R"PY(
import math
import numpy as np
from scipy.linalg import cholesky_banded, cho_solve_banded

EI = 2.06e8 * 5e-4
TRACK, STEP, ELEMENT = 4.5, 0.1, 0.1
Q = 700 / TRACK / 4

def worst(spacing):
    supports = [0.0]
    while supports[-1] <= 4.7:
        supports.append(supports[-1] + spacing)
    right = supports[-1]
    xs = []
    for s in range(1, len(supports)):
        a, b = supports[s - 1], supports[s]
        n = int(math.ceil((b - a) / ELEMENT - 1e-9))
        xs.extend(a + (b - a) * k / n for k in range(0 if s == 1 else 1, n + 1))
    x = np.array(xs)
    L = np.diff(x)
    joints = len(x)
    held = (np.abs(x[:, None] - np.array(supports)[None, :]) < 1e-9).any(1)
    # Freedoms numbered from the left, a joint's deflection before its
    # rotation; -1 where held.
    counts = np.stack([~held, np.ones(joints, bool)], 1).ravel()
    dof = np.where(counts, np.cumsum(counts) - 1, -1)
    free = int(counts.sum())
    one = np.ones_like(L)
    ke = np.empty((len(L), 4, 4))
    ke[:, 0] = np.stack([12 * one, 6 * L, -12 * one, 6 * L], 1)
    ke[:, 1] = np.stack([6 * L, 4 * L * L, -6 * L, 2 * L * L], 1)
    ke[:, 2] = -ke[:, 0]
    ke[:, 3] = np.stack([6 * L, 2 * L * L, -6 * L, 4 * L * L], 1)
    ke *= (EI / L**3)[:, None, None]
    edof = np.stack([dof[0:-2:2], dof[1:-1:2], dof[2::2], dof[3::2]], 1)
    # Lower band storage; within one (a, b) the elements' entries are apart.
    band = np.zeros((4, free))
    for a in range(4):
        for b in range(4):
            r, c = edof[:, a], edof[:, b]
            m = (r >= 0) & (c >= 0) & (r >= c)
            band[r[m] - c[m], c[m]] += ke[m, a, b]
    factor = cholesky_banded(band, lower=True)
    # The strip's front moves from the first support in steps of 0.1 until
    # its back has left the beam; its part on each element.
    steps = np.arange(1, int((right + TRACK) / STEP + 1e-9) + 2)
    x0 = -TRACK + steps * STEP
    keep = x0 <= right
    steps, x0 = steps[keep], x0[keep]
    x1 = x0 + TRACK
    a = np.maximum(x0[:, None], x[None, :-1]) - x[None, :-1]
    b = np.minimum(x1[:, None], x[None, 1:]) - x[None, :-1]
    on = b > a
    a, b = np.where(on, a, 0), np.where(on, b, 0)
    def integrals(d):
        t = d / L[None, :]
        t2 = t * t
        t3 = t2 * t
        t4 = t3 * t
        return np.stack([L * (t - t3 + t4 / 2), L * L * (t2 / 2 - 2 * t3 / 3 + t4 / 4),
                         L * (t3 - t4 / 2), L * L * (-t3 / 3 + t4 / 4)], 2)
    fixed = -Q * (integrals(b) - integrals(a))
    # Held freedoms go to a last column that is dropped.
    index = np.where(edof >= 0, edof, free)
    rhs = np.zeros((len(steps), free + 1))
    for i in range(4):
        rhs[:, index[:, i]] += fixed[:, :, i]
    u = cho_solve_banded((factor, True), rhs[:, :free].T).T
    u = np.concatenate([u, np.zeros((len(steps), 1))], 1)[:, index]
    moments = np.einsum('eij,pej->pei', ke[:, [1, 3], :], u) - fixed[:, :, [1, 3]]
    stored = np.round(np.abs(moments).max(axis=(1, 2)) * 100) / 100
    k = int(np.argmax(stored))
    return int(steps[k]), float(stored[k])
)PY";

// The peer's function, or null with the reason when Python or its numpy and
// scipy are not there.
PyObject* PeerFunction(std::string& why)
{
    static PyObject* worst = nullptr;
    static std::string failed;
    static bool started = false;
    if (!started) {
        started = true;
        Py_Initialize();
        PyObject* module = PyModule_New("crawler_peer");
        PyObject* globals = PyModule_GetDict(module);
        PyDict_SetItemString(globals, "__builtins__", PyEval_GetBuiltins());
        PyObject* ran = PyRun_String(kPeer, Py_file_input, globals, globals);
        if (ran == nullptr) {
            PyErr_Print();
            failed = "the peer's Python did not load (numpy and scipy are needed)";
        } else {
            Py_DECREF(ran);
            worst = PyDict_GetItemString(globals, "worst");
            Py_XINCREF(worst);
        }
    }
    why = failed;
    return worst;
}

// The peer's worst position and moment at one spacing; false where the call
// failed.
bool PeerWorst(PyObject* worst, double spacing, double& moment)
{
    PyObject* r = PyObject_CallFunction(worst, "d", spacing);
    if (r == nullptr) {
        PyErr_Print();
        return false;
    }
    moment = PyFloat_AsDouble(PyTuple_GetItem(r, 1));
    Py_DECREF(r);
    return true;
}

void BM_TrestleWorstCrawlerPositionScipyPeer(benchmark::State& state)
{
    const double spacing = double(state.range(0)) / 10;
    static std::string message;
    PyObject* worst = PeerFunction(message);
    if (worst == nullptr) {
        state.SkipWithError(message.c_str());
        return;
    }
    // The peer finds the moment the calculation keeps (a check, not timed).
    TGbqCalculation c = CrawlerDeck(spacing);
    const double kept = KeptMoment(c.GetSmallZongElementOlinesSetUnderTrailerOlinesSet());
    double peer = 0;
    if (!PeerWorst(worst, spacing, peer) || std::abs(kept - peer) > 0.011) {
        message =
            QStringLiteral("the peer's worst moment %1 is not the calculation's %2").arg(peer).arg(kept).toStdString();
        state.SkipWithError(message.c_str());
        return;
    }
    for (auto _ : state) {
        double m = 0;
        if (!PeerWorst(worst, spacing, m)) {
            state.SkipWithError("the peer's call failed");
            return;
        }
        benchmark::DoNotOptimize(m);
    }
}

} // namespace

// The crawler's first three layouts: small cross beams every 1.5, 3 and 5 m.
BENCHMARK(BM_TrestleWorstCrawlerPositionScipyPeer)->Arg(15)->Arg(30)->Arg(50)->Unit(benchmark::kMillisecond);

#endif
