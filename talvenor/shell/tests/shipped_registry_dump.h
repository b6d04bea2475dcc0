#pragma once

// What RegistryDump lists for a database with the shipped definitions: every
// interpretation with its criterion, column display and conditions that find
// their unit, every legend with its units that find pattern and unit.
inline const char* const shippedRegistryDump =
    R"(criterium BOORGATINRICHTING: 4 eenheden
criterium BOORGATMETING: 38 eenheden
criterium BOORMETHODE: 5 eenheden
criterium LITHOSTRATIGRAFIE 1975: 9 eenheden
criterium LITHOSTRATIGRAFIE: 9 eenheden
criterium MONSTERS: 2 eenheden
criterium NEN 5104 GRONDSOORT: 5 eenheden
criterium OMSTORTING: 5 eenheden
criterium SBB5 LITHOLOGIE: 16 eenheden
criterium SONDERINGCURVE: 4 eenheden
criterium TEKSTOPMAAK: 2 eenheden
datadefinitie Boorgatmeting: 10 data-objecten; representaties -; interpretaties Boorgatmeting
datadefinitie Boormethode: 2 data-objecten; representaties Boormethode; interpretaties Boormethode
datadefinitie Boring: 13 data-objecten; representaties -; interpretaties -
datadefinitie Filterstellingen: 8 data-objecten; representaties Filter; interpretaties Filterstellingen
datadefinitie Monsters: 6 data-objecten; representaties Monster; interpretaties Monsters
datadefinitie Omstorting: 3 data-objecten; representaties Materiaal; interpretaties Omstorting
datadefinitie SDS 3.2 Sonderingcurve: 9 data-objecten; representaties -; interpretaties Sonderingcurve
datadefinitie Sbb5 lithologie: 14 data-objecten; representaties Beschrijving, Kort; interpretaties Lithologie tekst, NEN 5104 grondsoort, Sbb5 lithologie direct, Sbb5 lithologie
datadefinitie Sbb5 lithostratigrafie 1975: 2 data-objecten; representaties Formatie; interpretaties Lithostratigrafie 1975
datadefinitie Sbb5 lithostratigrafie: 4 data-objecten; representaties Formatie; interpretaties Lithostratigrafie
datadefinitie Sondering: 9 data-objecten; representaties -; interpretaties -
interpretatie Boorgatmeting: criterium BOORGATMETING, Analoge kolom, 38 van 38 voorwaarden met eenheid
interpretatie Boormethode: criterium BOORMETHODE, Lagen kolom, 5 van 5 voorwaarden met eenheid
interpretatie Filterstellingen: criterium BOORGATINRICHTING, Boorgat inrichting kolom, 4 van 4 voorwaarden met eenheid
interpretatie Lithologie tekst: criterium TEKSTOPMAAK, Tekst kolom, 1 van 1 voorwaarden met eenheid
interpretatie Lithostratigrafie 1975: criterium LITHOSTRATIGRAFIE 1975, Lagen kolom, 9 van 9 voorwaarden met eenheid
interpretatie Lithostratigrafie: criterium LITHOSTRATIGRAFIE, Lagen kolom, 9 van 9 voorwaarden met eenheid
interpretatie Monsters: criterium MONSTERS, Staven kolom, 2 van 2 voorwaarden met eenheid
interpretatie NEN 5104 grondsoort: criterium NEN 5104 GRONDSOORT, Lagen kolom, 5 van 5 voorwaarden met eenheid
interpretatie Omstorting: criterium OMSTORTING, Boorgat inrichting kolom, 5 van 5 voorwaarden met eenheid
interpretatie Sbb5 lithologie direct: criterium SBB5 LITHOLOGIE, Lagen kolom, 1 van 1 voorwaarden met eenheid
interpretatie Sbb5 lithologie: criterium SBB5 LITHOLOGIE, Lagen kolom, 15 van 15 voorwaarden met eenheid
interpretatie Sonderingcurve: criterium SONDERINGCURVE, Analoge kolom, 4 van 4 voorwaarden met eenheid
kolomweergave Analoge kolom: AnalogeKolom.KolomWeergave.1
kolomweergave Boorgat inrichting kolom: BoorgatInrichtingKolom.KolomWeergave.1
kolomweergave Lagen kolom: LagenKolom.KolomWeergave.1
kolomweergave Staven kolom: StavenKolom.KolomWeergave.1
kolomweergave Symbolen kolom: SymbolenKolom.KolomWeergave.1
kolomweergave Tekst kolom: TekstKolom.KolomWeergave.1
kolomweergave Yschaal kolom: YSchaalKolom.KolomWeergave.1
legenda Boorgatinrichting: criterium BOORGATINRICHTING, 4 van 4 eenheden met patroon en criteriumeenheid
legenda Boorgatmeting: criterium BOORGATMETING, 38 van 38 eenheden met patroon en criteriumeenheid
legenda Boormethode: criterium BOORMETHODE, 5 van 5 eenheden met patroon en criteriumeenheid
legenda Lithostratigrafie 1975: criterium LITHOSTRATIGRAFIE 1975, 9 van 9 eenheden met patroon en criteriumeenheid
legenda Lithostratigrafie: criterium LITHOSTRATIGRAFIE, 9 van 9 eenheden met patroon en criteriumeenheid
legenda Monsters: criterium MONSTERS, 2 van 2 eenheden met patroon en criteriumeenheid
legenda NEN 5104: criterium NEN 5104 GRONDSOORT, 5 van 5 eenheden met patroon en criteriumeenheid
legenda Omstorting: criterium OMSTORTING, 5 van 5 eenheden met patroon en criteriumeenheid
legenda Sbb5 lithologie: criterium SBB5 LITHOLOGIE, 16 van 16 eenheden met patroon en criteriumeenheid
legenda Sonderingcurve: criterium SONDERINGCURVE, 4 van 4 eenheden met patroon en criteriumeenheid
legenda Tekstopmaak: criterium TEKSTOPMAAK, 2 van 2 eenheden met patroon en criteriumeenheid
profieltemplate standaard lite: rapport van 11 datadefinities, 3 koppelingen
profieltemplate standaard: rapport van 11 datadefinities, 9 koppelingen
rapporttemplate Standaard: 11 datadefinities
)";
