#ifndef PARAMETRESPROGRAMME_H
#define PARAMETRESPROGRAMME_H

// The program's own settings: the addresses that the about window and the
// heli-yurt texts link to.
// They are kept here, in one place, so that a release sets them once.
namespace parametresProgramme {

// Page of the licence under which the program is distributed.
inline constexpr const char *adresseLicence = "https://vizudiradi.example/licence";
// Web site of the program's makers.
inline constexpr const char *adresseSiteAuteurs = "https://vizudiradi.example/";
// Page on how the program is developed (language and toolkit).
inline constexpr const char *adresseDeveloppement = "https://vizudiradi.example/developpement";
// Address for questions and remarks; also the visible text of its link.
inline constexpr const char *adresseCourriel = "contact@vizudiradi.example";
// Page on the heli-yurt concept, linked from the frame's construction guide.
inline constexpr const char *adresseConceptHeliyourte = "https://vizudiradi.example/heliyourte";
// Guide to sewing the fabric, linked from the cover's explanation.
inline constexpr const char *adresseGuideCouture = "https://vizudiradi.example/couture-toile";

} // namespace parametresProgramme

#endif
