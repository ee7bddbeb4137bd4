#include "services/log/Logment.h"

#include "engine/core/Faults.h"

Logment& Logment::GetInstance() {
    static Logment instance;
    return instance;
}

void Logment::SetDeathLog(bool, int, int) {
    NotYetWritten("Logment::SetDeathLog");
}

void Logment::SendPageLog(bool, const std::string&, const std::string&) {
    NotYetWritten("Logment::SendPageLog");
}
