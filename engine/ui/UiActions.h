#pragma once

#include <functional>
#include <vector>

namespace engine {

// The actions content binds to a widget event (a button's click, a slider's change), called in
// the order they were added. An action may add or clear actions; the call in progress uses the
// list as it was when it began.
template <class... Args>
class UiActions {
public:
    using Action = std::function<void(Args...)>;

    void add(Action action) { actions_.push_back(std::move(action)); }
    void clear() { actions_.clear(); }
    std::size_t size() const { return actions_.size(); }
    bool empty() const { return actions_.empty(); }

    void invoke(Args... args) const {
        const auto current = actions_;
        for (const Action& action : current)
            if (action) action(args...);
    }

private:
    std::vector<Action> actions_;
};

}  // namespace engine
