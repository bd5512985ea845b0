#pragma once
// The frame's total stiffness matrix: the upper triangle of a symmetric
// matrix stored row by row (1-based, columns ascending), so that a wide frame
// costs memory in proportion to its elements, not to its band. Solved by a
// sparse LDLᵀ factorisation in a fill-reducing order of the joints, with the
// prescribed freedoms eliminated instead of held by a penalty.
#include <memory>
#include <utility>
#include <vector>

class TStiffnessMatrix
{
public:
    struct Entry
    {
        int col;
        double value;
    };

    TStiffnessMatrix();
    TStiffnessMatrix(const TStiffnessMatrix& other);
    TStiffnessMatrix& operator=(const TStiffnessMatrix& other);
    ~TStiffnessMatrix();

    // An n×n zero matrix.
    void Reset(int n);
    int Size() const { return int(m_rows.size()) - 1; }
    // Entry (r, c) of the symmetric matrix, created when absent.
    double& At(int r, int c);
    // Entry (r, c) of the symmetric matrix; 0 when not stored.
    double Get(int r, int c) const;
    // Stored entries of row r: columns r and right of it.
    const std::vector<Entry>& Row(int r) const { return m_rows[r]; }
    // Stored entries of the matrix (upper triangle).
    long long NonZeros() const;
    // Drops the kept ordering and factor: the next solution starts afresh.
    void ForgetFactor();
    // Entries of the last factor (its fill shows the ordering's quality).
    long long FactorNonZeros() const;
    // Row and column f set to zero.
    void ClearRowAndColumn(int f);

    // Failure of a solution.
    enum class Result
    {
        Solved,
        Singular, // a zero, negative or non-finite pivot
    };
    // Solves K u = p. Freedoms with fixed[f] set are prescribed: u[f] =
    // value[f], and their rows and columns leave the system. Freedoms come in
    // groups of `groupSize` (the freedoms of one joint), ordered together. A
    // pivot not above `pivotRatio` times its freedom's diagonal counts as
    // singular. All vectors are 1-based; `u` may be `p`.
    Result Solve(const std::vector<double>& p, const std::vector<char>& fixed, const std::vector<double>& value,
                 int groupSize, double pivotRatio, std::vector<double>& u);
    // After a Solve found the matrix singular: the freedom (1-based) whose
    // pivot it stopped at, 0 when none is known.
    int SingularFreedom() const;
    // Solves K u = p again with the factor of the last Solve, for another
    // right-hand side and the same prescribed freedoms (one factorisation
    // serves many load cases). Singular when the matrix changed since.
    Result SolveFactored(const std::vector<double>& p, const std::vector<double>& value, std::vector<double>& u);
    // The same for several right-hand sides at once, each replaced by its
    // solution. Every column gets the very operations of a solution of its
    // own (the results are equal to the last bit); the factor is read once
    // for all of them.
    Result SolveFactored(std::vector<std::vector<double>>& pu, const std::vector<double>& value);
    // The same, where only the last column takes its solution in pu (the
    // others keep their right-hand sides): callers read the solutions by
    // rows, SolvedRow.
    Result SolveFactoredByRows(std::vector<std::vector<double>>& pu, const std::vector<double>& value);
    // After a solution of m right-hand sides: the m values of freedom f in
    // column order, or null when f is prescribed (its value then). Valid
    // until the next solution.
    const double* SolvedRow(int f) const;
    // Right-hand sides given sparse: column k is +0 but at the freedoms
    // loads[k] lists (value and freedom). pu receives the solutions as
    // SolveFactored (byRows false) or SolveFactoredByRows gives them for
    // the dense columns, to the last bit.
    using SparseLoad = std::vector<std::pair<int, double>>;
    Result SolveFactoredSparse(std::vector<std::vector<double>>& pu, const std::vector<SparseLoad>& loads,
                               const std::vector<double>& value, bool byRows);

    // Work space of one solution of many right-hand sides, so that several
    // threads can solve with the one factor at once: the solutions above
    // use the matrix's own, the const ones below the caller's.
    class Workspace
    {
    public:
        Workspace();
        Workspace(Workspace&&) noexcept;
        Workspace& operator=(Workspace&&) noexcept;
        ~Workspace();

    private:
        friend class TStiffnessMatrix;
        struct Arrays;
        std::unique_ptr<Arrays> m_arrays;
    };
    // SolveFactoredByRows and SolveFactoredSparse in the given work space,
    // which SolvedRow then reads; to the last bit the same solutions.
    Result SolveFactoredByRows(std::vector<std::vector<double>>& pu, const std::vector<double>& value,
                               Workspace& space) const;
    Result SolveFactoredSparse(std::vector<std::vector<double>>& pu, const std::vector<SparseLoad>& loads,
                               const std::vector<double>& value, bool byRows, Workspace& space) const;
    const double* SolvedRow(int f, const Workspace& space) const;

private:
    Result SolveFactored(std::vector<std::vector<double>>& pu, const std::vector<double>& value, bool allColumns,
                         Workspace& space, const std::vector<SparseLoad>* sparse = nullptr) const;

    std::vector<std::vector<Entry>> m_rows; // slot 0 unused
    struct Factor;
    // Ordering and factorisation kept for the next solution of a matrix with
    // the same pattern (stages and influence lines solve one frame often).
    std::unique_ptr<Factor> m_factor;
};
