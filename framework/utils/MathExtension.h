// Squaring, for distance checks compared squared.
#pragma once

namespace Modules::Utils::MathExtension {

template <class T>
constexpr T Sqr(T x) {
  return x * x;
}

}  // namespace Modules::Utils::MathExtension
