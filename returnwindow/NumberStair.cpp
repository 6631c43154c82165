#include "NumberStair.h"
#include <algorithm>

void NumberStair::AddStepAmt(double v)
{
    m_steps.insert(std::upper_bound(m_steps.begin(), m_steps.end(), v), v);
}

int NumberStair::GetLevel(double v) const
{
    return int(std::upper_bound(m_steps.begin(), m_steps.end(), v) - m_steps.begin());
}

double NumberStair::GetStepAmt(int index) const
{
    return m_steps[size_t(std::max(index, 0))];
}

void NumberStair::Optimize(PersonalAmt a, PersonalAmt b, double &most, double &least) const
{
    const int levelA = GetLevel(a.amount);
    const int levelB = GetLevel(b.amount);
    // The one in the higher bracket gives; on equal levels the spouse does.
    const bool aGives = levelA > levelB;
    const PersonalAmt &giver = aGives ? a : b;
    const PersonalAmt &receiver = aGives ? b : a;
    double g = giver.amount, gl = giver.limit;
    double r = receiver.amount, rl = receiver.limit;
    int h = aGives ? levelA : levelB;
    int l = aGives ? levelB : levelA;
    double moved = 0;
    least = 0;
    bool limited = false;
    while (l < h) {
        const double up = GetStepAmt(l) - r;
        const double down = g - GetStepAmt(h - 1);
        double step;
        if (down > up) {
            step = up;
            ++l;
        } else {
            step = down;
            --h;
        }
        if (step > gl) {
            limited = true;
            break;
        }
        r += step;
        rl += step;
        g -= step;
        gl -= step;
        moved += step;
        least = moved;
    }
    if (limited) {
        most = least = moved + gl;
    } else {
        const int c = l;
        const int n = GetMaxLevel();
        if (c == 0) {
            most = least = moved;
        } else {
            const double floor = GetStepAmt(c - 1);
            if (c < n) {
                const double ceiling = GetStepAmt(c);
                most = moved + std::min({gl, ceiling - r, g - floor});
                least = moved - std::min({rl, ceiling - g, r - floor});
            } else {
                most = moved + std::min(gl, g - floor);
                least = moved - std::min(rl, r - floor);
            }
        }
    }
    if (!aGives) {
        most = -most;
        least = -least;
    }
}
