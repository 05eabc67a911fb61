#pragma once

#include <cmath>
#include <numbers>

namespace mp {

inline constexpr double pi = std::numbers::pi;

// A point, or the step from one point to another.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

// clang-format off
constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
constexpr Point midpoint(Point a, Point b) { return (a + b) * 0.5; }
constexpr double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
// The step turned a quarter from the x axis towards the y axis.
constexpr Point perpendicular(Point step) { return {-step.y, step.x}; }
inline double length(Point step) { return std::hypot(step.x, step.y); }
inline Point unit(Point step) { return step * (1 / length(step)); }

// Every angle is in degrees.
constexpr double toRadians(double degrees) { return degrees * pi / 180; }
constexpr double toDegrees(double radians) { return radians / pi * 180; }
inline double sinDegrees(double angle) { return std::sin(toRadians(angle)); }
inline double cosDegrees(double angle) { return std::cos(toRadians(angle)); }
inline double tanDegrees(double angle) { return std::tan(toRadians(angle)); }
inline Point polar(double radius, double angle) { return {radius * cosDegrees(angle), radius * sinDegrees(angle)}; }
inline double direction(Point step) { return toDegrees(std::atan2(step.y, step.x)); }
// clang-format on

} // namespace mp
