/*
 * Implements arithmetic on base-1e9 limbs, and every operation leaves the limbs trimmed, so the
 * limb count alone orders values of different length and zero has no limbs. Resize moves limbs
 * from the inline array to the heap vector once they outgrow it, and Data points at whichever of
 * the two holds them. Add, Sub and Mul are schoolbook loops over limbs. Div uses DivSmallInPlace
 * for a one-limb divisor and normalised long division otherwise. The digit helpers split a decimal
 * position into whole limbs and a power of ten within a limb, which Decimal uses for scaling and
 * rounding.
 */
#include "platform/number/BigUnsigned.h"

#include <algorithm>

namespace {

constexpr uint32_t kPow10[10] = {1,      10,      100,      1000,      10000,
                                 100000, 1000000, 10000000, 100000000, 1000000000};

}  // namespace

// Peels off one limb per pass, lowest first; zero leaves no limbs.
BigUnsigned::BigUnsigned(uint64_t value) {
  while (value != 0) {
    Resize(size_ + 1);
    Data()[size_ - 1] = static_cast<uint32_t>(value % kBase);
    value /= kBase;
  }
}

BigUnsigned BigUnsigned::FromWide(unsigned __int128 value) {
  BigUnsigned r;
  while (value != 0) {
    r.Resize(r.size_ + 1);
    r.Data()[r.size_ - 1] = static_cast<uint32_t>(value % kBase);
    value /= kBase;
  }
  return r;
}

BigUnsigned BigUnsigned::FromDigits(std::string_view digits) {
  BigUnsigned r;
  // One limb per nine digits, rounded up: 13 digits make two limbs.
  r.Resize((digits.size() + kBaseDigits - 1) / kBaseDigits);
  uint32_t* d = r.Data();
  size_t limb = 0;
  size_t end = digits.size();
  // Reads nine-digit groups from the right end, so "1234567890123" gives limbs 567890123 then
  // 1234; leading zeros make zero limbs that Trim drops.
  while (end > 0) {
    size_t begin = end > static_cast<size_t>(kBaseDigits) ? end - kBaseDigits : 0;
    uint32_t v = 0;
    for (size_t i = begin; i < end; ++i) v = v * 10 + static_cast<uint32_t>(digits[i] - '0');
    d[limb++] = v;
    end = begin;
  }
  r.Trim();
  return r;
}

void BigUnsigned::Resize(size_t n) {
  // While heap_ holds any limb, the limbs stay there even below kInline, because Data picks the
  // storage by whether heap_ is empty.
  if (heap_.empty()) {
    if (n <= kInline) {
      for (size_t i = size_; i < n; ++i) inline_[i] = 0;
      size_ = n;
      return;
    }
    heap_.assign(inline_.begin(), inline_.begin() + static_cast<std::ptrdiff_t>(size_));
  }
  heap_.resize(n, 0);
  size_ = n;
}

void BigUnsigned::Trim() {
  const uint32_t* d = Data();
  size_t n = size_;
  while (n > 0 && d[n - 1] == 0) --n;
  if (n != size_) Resize(n);
}

int BigUnsigned::Compare(const BigUnsigned& a, const BigUnsigned& b) {
  // A trimmed value with more limbs is larger, so only values of equal length are compared limb by
  // limb from the top.
  if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
  const uint32_t* x = a.Data();
  const uint32_t* y = b.Data();
  for (size_t i = a.size_; i-- > 0;) {
    if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
  }
  return 0;
}

BigUnsigned BigUnsigned::Add(const BigUnsigned& a, const BigUnsigned& b) {
  const BigUnsigned& big = a.size_ >= b.size_ ? a : b;
  const BigUnsigned& small = a.size_ >= b.size_ ? b : a;
  BigUnsigned r;
  // One spare limb takes the final carry; Trim drops it when the carry is zero.
  r.Resize(big.size_ + 1);
  uint32_t* d = r.Data();
  const uint32_t* x = big.Data();
  const uint32_t* y = small.Data();
  uint32_t carry = 0;
  for (size_t i = 0; i < big.size_; ++i) {
    // Two limbs below 1e9 plus a carry stay under 2^32.
    uint32_t s = x[i] + (i < small.size_ ? y[i] : 0) + carry;
    carry = s >= kBase ? 1 : 0;
    d[i] = s - carry * kBase;
  }
  d[big.size_] = carry;
  r.Trim();
  return r;
}

BigUnsigned BigUnsigned::Sub(const BigUnsigned& a, const BigUnsigned& b) {
  BigUnsigned r;
  r.Resize(a.size_);
  uint32_t* d = r.Data();
  const uint32_t* x = a.Data();
  const uint32_t* y = b.Data();
  int64_t borrow = 0;
  for (size_t i = 0; i < a.size_; ++i) {
    // The precondition a >= b leaves no borrow past the top limb.
    int64_t s = static_cast<int64_t>(x[i]) - (i < b.size_ ? y[i] : 0) - borrow;
    borrow = s < 0 ? 1 : 0;
    d[i] = static_cast<uint32_t>(s + borrow * kBase);
  }
  r.Trim();
  return r;
}

BigUnsigned BigUnsigned::Mul(const BigUnsigned& a, const BigUnsigned& b) {
  BigUnsigned r;
  if (a.IsZero() || b.IsZero()) return r;
  // The product has at most a.size_ + b.size_ limbs, and each limb product plus carry fits in 64
  // bits.
  r.Resize(a.size_ + b.size_);
  uint32_t* d = r.Data();
  const uint32_t* x = a.Data();
  const uint32_t* y = b.Data();
  for (size_t i = 0; i < a.size_; ++i) {
    uint64_t carry = 0;
    for (size_t j = 0; j < b.size_; ++j) {
      uint64_t cur = d[i + j] + static_cast<uint64_t>(x[i]) * y[j] + carry;
      d[i + j] = static_cast<uint32_t>(cur % kBase);
      carry = cur / kBase;
    }
    d[i + b.size_] = static_cast<uint32_t>(carry);
  }
  r.Trim();
  return r;
}

void BigUnsigned::MulSmallInPlace(uint32_t factor, uint32_t carry_in) {
  uint32_t* d = Data();
  uint64_t carry = carry_in;
  // A carry left after the top limb becomes a new limb. Div, ShiftLeftDigits and AddSmall build on
  // this.
  for (size_t i = 0; i < size_; ++i) {
    uint64_t cur = static_cast<uint64_t>(d[i]) * factor + carry;
    d[i] = static_cast<uint32_t>(cur % kBase);
    carry = cur / kBase;
  }
  if (carry != 0) {
    Resize(size_ + 1);
    Data()[size_ - 1] = static_cast<uint32_t>(carry);
  }
  Trim();
}

uint32_t BigUnsigned::DivSmallInPlace(uint32_t divisor) {
  uint32_t* d = Data();
  uint64_t rem = 0;
  // Works from the top limb down, carrying each remainder into the next limb as rem * kBase.
  for (size_t i = size_; i-- > 0;) {
    uint64_t cur = rem * kBase + d[i];
    d[i] = static_cast<uint32_t>(cur / divisor);
    rem = cur % divisor;
  }
  Trim();
  return static_cast<uint32_t>(rem);
}

BigUnsigned BigUnsigned::Div(const BigUnsigned& a, const BigUnsigned& b) {
  if (Compare(a, b) < 0) return BigUnsigned();
  // A one-limb divisor is divided limb by limb; the Compare above has already made sure a is at
  // least b.
  if (b.size_ == 1) {
    BigUnsigned q = a;
    q.DivSmallInPlace(b.Data()[0]);
    return q;
  }
  // Long division with normalised divisor (Knuth, vol. 2, 4.3.1, algorithm D).
  const size_t n = b.size_;
  const size_t m = a.size_ - n;
  // Scaling both operands by norm brings the divisor's top limb to at least kBase / 2, which keeps
  // each qhat estimate close. For example, a top limb of 300000000 gives norm 3.
  const uint32_t norm = static_cast<uint32_t>(kBase / (static_cast<uint64_t>(b.Limb(n - 1)) + 1));
  BigUnsigned u = a;
  BigUnsigned v = b;
  u.MulSmallInPlace(norm);
  v.MulSmallInPlace(norm);
  u.Resize(a.size_ + 1);  // keeps the extra top limb even when it is zero
  uint32_t* ud = u.Data();
  const uint32_t* vd = v.Data();
  const uint64_t vTop = vd[n - 1];
  const uint64_t vNext = vd[n - 2];

  BigUnsigned q;
  q.Resize(m + 1);
  uint32_t* qd = q.Data();
  for (size_t j = m + 1; j-- > 0;) {
    // Estimates the quotient digit by dividing the remainder's top two limbs by the divisor's top
    // limb.
    uint64_t num = static_cast<uint64_t>(ud[j + n]) * kBase + ud[j + n - 1];
    uint64_t qhat = num / vTop;
    uint64_t rhat = num % vTop;
    // Lowers qhat while the next limb shows it is too big. Once rhat reaches kBase the test can no
    // longer hold.
    while (qhat >= kBase || qhat * vNext > rhat * kBase + ud[j + n - 2]) {
      --qhat;
      rhat += vTop;
      if (rhat >= kBase) break;
    }
    // u[j..j+n] -= qhat * v
    uint64_t carry = 0;
    int64_t borrow = 0;
    // Takes qhat * v off the n + 1 limbs starting at j, carrying the product's high part and the
    // borrow separately.
    for (size_t i = 0; i < n; ++i) {
      uint64_t p = qhat * vd[i] + carry;
      carry = p / kBase;
      int64_t s = static_cast<int64_t>(ud[i + j]) - static_cast<int64_t>(p % kBase) - borrow;
      borrow = s < 0 ? 1 : 0;
      ud[i + j] = static_cast<uint32_t>(s + borrow * kBase);
    }
    int64_t top = static_cast<int64_t>(ud[j + n]) - static_cast<int64_t>(carry) - borrow;
    if (top < 0) {
      // qhat was one too large: add v back.
      --qhat;
      uint32_t c = 0;
      for (size_t i = 0; i < n; ++i) {
        uint32_t s = ud[i + j] + vd[i] + c;
        c = s >= kBase ? 1 : 0;
        ud[i + j] = s - c * kBase;
      }
      // The add-back's final carry lifts the negative top limb back up.
      top += c;
    }
    ud[j + n] = static_cast<uint32_t>(top);
    qd[j] = static_cast<uint32_t>(qhat);
  }
  q.Trim();
  return q;
}

BigUnsigned BigUnsigned::ShiftLeftDigits(int k) const {
  if (IsZero() || k <= 0) return *this;
  // k = 11 moves the limbs up one whole limb (nine digits) and then multiplies by 100.
  const size_t limbs = static_cast<size_t>(k / kBaseDigits);
  BigUnsigned r;
  r.Resize(size_ + limbs);
  std::copy(Data(), Data() + size_, r.Data() + limbs);
  if (k % kBaseDigits != 0) r.MulSmallInPlace(kPow10[k % kBaseDigits]);
  return r;
}

BigUnsigned BigUnsigned::ShiftRightDigits(int k) const {
  if (k <= 0) return *this;
  const size_t limbs = static_cast<size_t>(k / kBaseDigits);
  BigUnsigned r;
  // Shifting away every limb leaves zero.
  if (limbs >= size_) return r;
  r.Resize(size_ - limbs);
  std::copy(Data() + limbs, Data() + size_, r.Data());
  if (k % kBaseDigits != 0) r.DivSmallInPlace(kPow10[k % kBaseDigits]);
  return r;
}

int BigUnsigned::DigitAt(int pos) const {
  if (pos < 0) return 0;
  // pos = 10 reads limb 1 and picks its digit at 10^1; limbs past the top read as zero.
  uint32_t limb = Limb(static_cast<size_t>(pos / kBaseDigits));
  return static_cast<int>(limb / kPow10[pos % kBaseDigits] % 10);
}

bool BigUnsigned::AnyDigitBelow(int pos) const {
  if (pos <= 0) return false;
  const size_t limb = static_cast<size_t>(pos / kBaseDigits);
  const uint32_t* d = Data();
  // Checks whole limbs below the position's limb first, then that limb's digits below the
  // position: pos = 12 checks limb 0, then limb 1 modulo 1000.
  for (size_t i = 0; i < limb && i < size_; ++i) {
    if (d[i] != 0) return true;
  }
  return Limb(limb) % kPow10[pos % kBaseDigits] != 0;
}

int BigUnsigned::TrailingZeroDigits() const {
  if (IsZero()) return 0;
  const uint32_t* d = Data();
  int zeros = 0;
  size_t i = 0;
  // Stops at the top limb at the latest, because the top limb is never zero.
  while (d[i] == 0) {
    zeros += kBaseDigits;
    ++i;
  }
  for (uint32_t v = d[i]; v % 10 == 0; v /= 10) ++zeros;
  return zeros;
}

BigUnsigned BigUnsigned::AddSmall(uint32_t small) const {
  BigUnsigned r = *this;
  // On zero the sum is small itself, set as the single limb. Otherwise small enters as the carry
  // of a multiplication by one.
  if (r.IsZero()) {
    if (small != 0) {
      r.Resize(1);
      r.Data()[0] = small;
    }
    return r;
  }
  r.MulSmallInPlace(1, small);
  return r;
}

void BigUnsigned::AppendDigits(std::string& out) const {
  if (IsZero()) {
    out.push_back('0');
    return;
  }
  const uint32_t* d = Data();
  char buf[kBaseDigits];
  // The top limb without leading zeros, every other limb with all nine digits.
  uint32_t top = d[size_ - 1];
  int len = 0;
  do {
    buf[len++] = static_cast<char>('0' + top % 10);
    top /= 10;
  } while (top != 0);
  while (len > 0) out.push_back(buf[--len]);
  // Lower limbs are padded to nine digits, so a limb of 42 below the top writes "000000042".
  for (size_t i = size_ - 1; i-- > 0;) {
    uint32_t v = d[i];
    for (int k = kBaseDigits - 1; k >= 0; --k) {
      buf[k] = static_cast<char>('0' + v % 10);
      v /= 10;
    }
    out.append(buf, kBaseDigits);
  }
}
