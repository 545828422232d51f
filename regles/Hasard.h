#pragma once

#include <random>

// The program's random generator: seeded from the time of day, then drawing numbers uniform in
// [0, 1). Replaceable so tests can fix shuffles and names.
class Hasard {
public:
    virtual ~Hasard() = default;
    virtual void Initialise();
    virtual double Tire();

private:
    std::mt19937_64 moteur_{0x5eed};
};

// A generator that repeats a fixed list of draws (tests, benchmarks); Initialise does nothing.
class HasardFixe final : public Hasard {
public:
    explicit HasardFixe(std::vector<double> tirages) : tirages_(std::move(tirages)) {}
    void Initialise() override {}
    double Tire() override;

private:
    std::vector<double> tirages_;
    std::size_t suivant_ = 0;
};
