// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

// Arithmetic steps of the placement calculation. Each step rounds its exact result to the
// nearest double and raises NumericFailure when that result is not a finite number:
// DivisionByZero for a nonzero number divided by zero, InvalidOperation for a result that
// is not a number (0 / 0 included), Overflow for a result beyond the largest double.
// Underflow is no failure: a tiny result becomes subnormal or zero and the chain goes on.

#include "model/numeric_text.h"

#include <cmath>

namespace sonavista::step {

namespace detail {
inline double Finite(double result)
{
    if (std::isnan(result))
        throw NumericFailure(NumericFailureKind::InvalidOperation);
    if (std::isinf(result))
        throw NumericFailure(NumericFailureKind::Overflow);
    return result;
}
}  // namespace detail

inline double Add(double a, double b) { return detail::Finite(a + b); }
inline double Subtract(double a, double b) { return detail::Finite(a - b); }
inline double Multiply(double a, double b) { return detail::Finite(a * b); }

inline double Divide(double dividend, double divisor)
{
    if (divisor == 0.0) {
        throw NumericFailure(dividend == 0.0 || std::isnan(dividend)
                                 ? NumericFailureKind::InvalidOperation
                                 : NumericFailureKind::DivisionByZero);
    }
    return detail::Finite(dividend / divisor);
}

// The power operation with exponent 2: the correctly rounded square.
inline double Square(double a) { return detail::Finite(a * a); }

// The power operation with exponent one half: the correctly rounded square root.
inline double SquareRoot(double a) { return detail::Finite(std::sqrt(a)); }

}  // namespace sonavista::step
