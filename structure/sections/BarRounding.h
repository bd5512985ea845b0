#pragma once
// Lengths of bar details rounded up to the 5 cm ladder 0.10, 0.15, ... 1.05 m.

// n × value rounded up to the next step; below 0.1 gives 0.1, 1.05 and above
// is returned unchanged. A product within 1e-9 of a step is that step, so
// binary noise never moves it up (10 × 0.02 gives 0.2).
double CeilToFiveCm(double n, double value);
