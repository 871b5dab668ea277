// The field dialogs: "Nuevo dato" declares a field by its type, name and
// value, "Consultar dato" shows one, "Borrar dato" deletes one. Each is
// modal: it runs its own loop, asleep while nothing is typed, until Enter
// ends it, or Esc or a press outside it aborts it. Every refusal is a beep.
#pragma once

class CDesk;

namespace campos {

void NuevoDato(CDesk& d);
void ConsultaDato(CDesk& d);
void BorraDato(CDesk& d);

}  // namespace campos
