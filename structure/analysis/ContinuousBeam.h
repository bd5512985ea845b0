#pragma once
// Bending moments of a straight continuous beam of one section on rigid
// supports (a hinge or roller at every support, no overhang), for many load
// cases: the support moments come from the three-moment equations, whose
// tridiagonal matrix depends on the spans alone and is factored once, every
// load case being a right-hand side. With one section the moments do not
// depend on the stiffness.
#include <vector>

class TContinuousBeam
{
public:
    // A force P (downward positive) at X.
    struct TPointLoad
    {
        double X = 0, P = 0;
    };
    // A uniform load Q (downward positive, per length) from X0 to X1.
    struct TStripLoad
    {
        double X0 = 0, X1 = 0, Q = 0;
    };

    // Support positions from the left, at least two, strictly increasing.
    explicit TContinuousBeam(std::vector<double> supports);

    // Bending moments (sagging positive) at the points xs (within the beam,
    // from the left) under the point loads and a downward uniform load q
    // over the whole beam. A load at a support or outside the beam bends
    // nothing.
    void Moments(const std::vector<TPointLoad>& loads, double q, const std::vector<double>& xs,
                 std::vector<double>& out) const;
    // The same with uniform loads over parts of the beam (each cut to the
    // beam and at the supports).
    void Moments(const std::vector<TPointLoad>& loads, const std::vector<TStripLoad>& strips, double q,
                 const std::vector<double>& xs, std::vector<double>& out) const;

private:
    std::vector<double> m_x;
    // Forward-elimination factors of the support-moment system.
    std::vector<double> m_upper, m_pivot;
    // Workspace of one load case.
    mutable std::vector<double> m_rhs, m_support;
    mutable std::vector<std::vector<TPointLoad>> m_spanLoads;
    // Strips cut to span j, from its left support.
    mutable std::vector<std::vector<TStripLoad>> m_spanStrips;
};
