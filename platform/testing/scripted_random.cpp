/*
 * Keeps one queue of scripted values for the random generator to take from the front; ScriptRandom
 * replaces the queue and installs it as the generator's script each time.
 */
#include "platform/testing/scripted_random.h"

#include <deque>

namespace {

class ValuesInTurn : public vyx::IRandomScript {
public:
    bool Next(int& value) override {
        // An empty queue leaves value untouched.
        if (m_values.empty())
            return false;
        value = m_values.front();
        m_values.pop_front();
        return true;
    }
    std::deque<int> m_values;
};

ValuesInTurn& Script() {
    static ValuesInTurn script;
    return script;
}

} // namespace

void vyx::ScriptRandom(std::vector<int> values) {
    Script().m_values.assign(values.begin(), values.end());
    SetRandomScript(&Script());
}

std::size_t vyx::ScriptedRandomLeft() {
    return Script().m_values.size();
}
