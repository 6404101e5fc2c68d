#pragma once
// The swing of a punch: away from the start by the punch vector, then back and forth around the start,
// settling exactly on it.
namespace tr {

/// Factor of the punch vector at linear progress t (0..1): 0 at both ends, +1 at the first swing
/// (t = 1 / (vibrato + 1)). `vibrato` (at least 1) is the number of swings; each swing is smaller than the
/// last, and `elasticity` (0..1) scales how far the return swings overshoot past the start (0 = never).
float PunchCurve(float t, int vibrato, float elasticity);

}  // namespace tr
