#pragma once

#include "services/AnalyticsSender.h"

#include <memory>
#include <vector>

namespace ringfort {

/// The program's analytics sinks behind one switch (the player's "Share usage data"): while
/// sharing is on every event goes to each sink in order, while it is off to none.
class AnalyticsSinks : public AnalyticsSender {
public:
    /// Adds a sink that this object keeps.
    void Add(std::unique_ptr<AnalyticsSender> sink);
    /// Adds a sink kept elsewhere (it must outlive this object).
    void Add(AnalyticsSender& sink);

    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool IsEnabled() const { return _enabled; }

    void Send(const AnalyticsEvent& event) override;

private:
    std::vector<std::unique_ptr<AnalyticsSender>> _owned;
    std::vector<AnalyticsSender*> _sinks;
    bool _enabled = true;
};

}  // namespace ringfort
