-- The report template "Standaard" and the profile templates "standaard"
-- (every column) and "standaard lite" (lithology, lithostratigraphy and
-- soundings; no map, report or 3D tab), with the settings of their columns.

-- Depths and heights in the data are millimetres; mul 0.01 prints metres.
-- The lists of "Sbb5 lithostratigrafie" and "Sbb5 lithostratigrafie 1975"
-- stand under the names those definitions had before: "Sbb5 nieuwe
-- lithostratigrafie" and "Sbb5 lithostratigrafie".
INSERT INTO boorstaattemplate (boorstaattemplateID, naam, templatexml) VALUES
    (1, 'Standaard', '<boorstaat>
<weergavelijsten>
<punt datadefinitie="Boring"><object>BNR</object><object>XCO</object><object>YCO</object><object mul="0.0100000">MA</object><object mul="0.0100000">OD</object><object>BMT</object><object>BM</object></punt>
<punt datadefinitie="Sondering"><object>BNR</object><object>XCO</object><object>YCO</object><object>CS</object><object>RV</object></punt>
<kolom datadefinitie="Sbb5 lithologie"><kolomkop><object>LBS</object><object>BSR</object></kolomkop><laag><diepte mul="0.0100000"/><omschrijving>Beschrijving</omschrijving></laag></kolom>
<kolom datadefinitie="Sbb5 nieuwe lithostratigrafie"><kolomkop><object>INTP</object></kolomkop><laag><diepte mul="0.0100000"/><omschrijving>Formatie</omschrijving></laag></kolom>
<kolom datadefinitie="Sbb5 lithostratigrafie"><laag><diepte mul="0.0100000"/><omschrijving>Formatie</omschrijving></laag></kolom>
<kolom datadefinitie="Filterstellingen"><kolomgroepkop><object>PBT</object></kolomgroepkop><kolomkop><object>NRB</object><object mul="0.0100000">BKP</object></kolomkop><laag><diepte mul="0.0100000"/><omschrijving>Filter</omschrijving></laag></kolom>
<kolom datadefinitie="Omstorting"><laag><diepte mul="0.0100000"/><omschrijving>Materiaal</omschrijving></laag></kolom>
<kolom datadefinitie="Monsters"><laag><object>ID</object><object mul="0.0100000">BDO</object><object mul="0.0100000">LDO</object><object>MTP</object></laag></kolom>
<kolom datadefinitie="Boormethode"><laag><diepte mul="0.0100000"/><omschrijving>Boormethode</omschrijving></laag></kolom>
</weergavelijsten>
<layout><header font="6;0;0;0;900;0;0;0;Arial;0" logo="" logoheight="0">Boorstaat</header><footer font="5;0;0;0;400;0;0;0;Arial;0"></footer><kolomgroepen kopfontsize="5"/></layout>
<rapporteren><datadefinitie>Boring</datadefinitie><datadefinitie>Sbb5 lithologie</datadefinitie><datadefinitie>Sbb5 lithostratigrafie 1975</datadefinitie><datadefinitie>Sbb5 lithostratigrafie</datadefinitie><datadefinitie>Filterstellingen</datadefinitie><datadefinitie>Omstorting</datadefinitie><datadefinitie>Monsters</datadefinitie><datadefinitie>Boorgatmeting</datadefinitie><datadefinitie>Boormethode</datadefinitie><datadefinitie>Sondering</datadefinitie><datadefinitie>SDS 3.2 Sonderingcurve</datadefinitie></rapporteren>
</boorstaat>');

INSERT INTO template (templateID, boorstaattemplateID, naam, omschrijving) VALUES
    (1, 1, 'standaard', 'Standaardprofiel met alle kolommen'),
    (2, 1, 'standaard lite', 'Eenvoudig profiel met lithologie, lithostratigrafie en sonderingen');

-- One row per setting (codes of ref_parameter); the lists 1000 (data
-- definition, data interpretation) and 1001 (data interpretation, legend)
-- have one row per line in sequencenr order. The rows are as the template
-- editor writes them, so that a copy holds what its original holds: an empty
-- value as one blank, a font with its character set.
INSERT INTO parameter (templateID, parameterID, sequencenr, waarde1, waarde2) VALUES
    (1, 1, 1, '29700', ' '),
    (1, 2, 1, '21000', ' '),
    (1, 3, 1, '29700', ' '),
    (1, 4, 1, '21000', ' '),
    (1, 5, 1, '101', ' '),
    (1, 200, 1, '1', ' '),
    (1, 201, 1, ' ', ' '),
    (1, 202, 1, ' ', ' '),
    (1, 203, 1, '16;0;0;0;400;0;0;0;Arial;0', ' '),
    (1, 204, 1, ' ', ' '),
    (1, 205, 1, '16;0;0;0;400;0;0;0;Arial;0', ' '),
    (1, 206, 1, '0', ' '),
    (1, 511, 1, '100', ' '),
    (1, 512, 1, '100', ' '),
    (1, 513, 1, '100', ' '),
    (1, 514, 1, '100', ' '),
    (1, 521, 1, '2500', ' '),
    (1, 522, 1, '2500', ' '),
    (1, 523, 1, '2500', ' '),
    (1, 524, 1, '2500', ' '),
    (1, 601, 1, 'TRUE', ' '),
    (1, 602, 1, '30000', ' '),
    (1, 603, 1, '0', ' '),
    (1, 604, 1, '150', ' '),
    (1, 605, 1, '600', ' '),
    (1, 606, 1, 'TRUE', ' '),
    (1, 607, 1, 'TRUE', ' '),
    (1, 608, 1, '0', ' '),
    (1, 609, 1, '0', ' '),
    (1, 610, 1, '0', ' '),
    (1, 611, 1, '0', ' '),
    (1, 612, 1, '0', ' '),
    (1, 702, 1, 'TRUE', ' '),
    (1, 703, 1, 'TRUE', ' '),
    (1, 800, 1, '1', ' '),
    (1, 801, 1, '1', ' '),
    (1, 802, 1, '1', ' '),
    (1, 850, 1, 'TRUE', ' '),
    (1, 851, 1, '2', ' '),
    (1, 852, 1, '16;0;0;0;400;0;0;0;Arial;0', ' '),
    (1, 860, 1, 'TRUE', ' '),
    (1, 861, 1, '3', ' '),
    (1, 862, 1, '16;0;0;0;400;0;0;0;Arial;0', ' '),
    (1, 900, 1, 'FALSE', ' '),
    (1, 901, 1, 'TRUE', ' '),
    (1, 902, 1, 'TRUE', ' '),
    (1, 903, 1, 'TRUE', ' '),
    (1, 904, 1, 'TRUE', ' '),
    (1, 905, 1, 'TRUE', ' '),
    (1, 906, 1, 'TRUE', ' '),
    (1, 907, 1, 'TRUE', ' '),
    (1, 909, 1, 'TRUE', ' '),
    (1, 910, 1, ' ', ' '),
    (1, 911, 1, 'TRUE', ' '),
    (1, 912, 1, 'TRUE', ' '),
    (1, 913, 1, 'TRUE', ' '),
    (1, 914, 1, 'TRUE', ' '),
    (1, 915, 1, 'TRUE', ' '),
    (1, 916, 1, 'TRUE', ' '),
    (1, 917, 1, 'FALSE', ' '),
    (1, 1000, 1, 'Sbb5 lithologie', 'Sbb5 lithologie'),
    (1, 1000, 2, 'Sbb5 lithologie', 'Lithologie tekst'),
    (1, 1000, 3, 'Sbb5 lithostratigrafie', 'Lithostratigrafie'),
    (1, 1000, 4, 'Filterstellingen', 'Filterstellingen'),
    (1, 1000, 5, 'Omstorting', 'Omstorting'),
    (1, 1000, 6, 'Monsters', 'Monsters'),
    (1, 1000, 7, 'Boormethode', 'Boormethode'),
    (1, 1000, 8, 'Boorgatmeting', 'Boorgatmeting'),
    (1, 1000, 9, 'SDS 3.2 Sonderingcurve', 'Sonderingcurve'),
    (1, 1001, 1, 'Sbb5 lithologie', 'Sbb5 lithologie'),
    (1, 1001, 2, 'Lithologie tekst', 'Tekstopmaak'),
    (1, 1001, 3, 'Lithostratigrafie', 'Lithostratigrafie'),
    (1, 1001, 4, 'Filterstellingen', 'Boorgatinrichting'),
    (1, 1001, 5, 'Omstorting', 'Omstorting'),
    (1, 1001, 6, 'Monsters', 'Monsters'),
    (1, 1001, 7, 'Boormethode', 'Boormethode'),
    (1, 1001, 8, 'Boorgatmeting', 'Boorgatmeting'),
    (1, 1001, 9, 'Sonderingcurve', 'Sonderingcurve'),
    (2, 1, 1, '29700', ' '),
    (2, 2, 1, '21000', ' '),
    (2, 3, 1, '29700', ' '),
    (2, 4, 1, '21000', ' '),
    (2, 5, 1, '101', ' '),
    (2, 200, 1, '1', ' '),
    (2, 201, 1, ' ', ' '),
    (2, 202, 1, ' ', ' '),
    (2, 203, 1, '16;0;0;0;400;0;0;0;Arial;0', ' '),
    (2, 204, 1, ' ', ' '),
    (2, 205, 1, '16;0;0;0;400;0;0;0;Arial;0', ' '),
    (2, 206, 1, '0', ' '),
    (2, 511, 1, '100', ' '),
    (2, 512, 1, '100', ' '),
    (2, 513, 1, '100', ' '),
    (2, 514, 1, '100', ' '),
    (2, 521, 1, '2500', ' '),
    (2, 522, 1, '2500', ' '),
    (2, 523, 1, '2500', ' '),
    (2, 524, 1, '2500', ' '),
    (2, 601, 1, 'TRUE', ' '),
    (2, 602, 1, '30000', ' '),
    (2, 603, 1, '0', ' '),
    (2, 604, 1, '150', ' '),
    (2, 605, 1, '600', ' '),
    (2, 606, 1, 'TRUE', ' '),
    (2, 607, 1, 'TRUE', ' '),
    (2, 608, 1, '0', ' '),
    (2, 609, 1, '0', ' '),
    (2, 610, 1, '0', ' '),
    (2, 611, 1, '0', ' '),
    (2, 612, 1, '0', ' '),
    (2, 702, 1, 'TRUE', ' '),
    (2, 703, 1, 'TRUE', ' '),
    (2, 800, 1, '1', ' '),
    (2, 801, 1, '1', ' '),
    (2, 802, 1, '1', ' '),
    (2, 850, 1, 'TRUE', ' '),
    (2, 851, 1, '2', ' '),
    (2, 852, 1, '16;0;0;0;400;0;0;0;Arial;0', ' '),
    (2, 860, 1, 'TRUE', ' '),
    (2, 861, 1, '3', ' '),
    (2, 862, 1, '16;0;0;0;400;0;0;0;Arial;0', ' '),
    (2, 900, 1, 'FALSE', ' '),
    (2, 901, 1, 'FALSE', ' '),
    (2, 902, 1, 'TRUE', ' '),
    (2, 903, 1, 'TRUE', ' '),
    (2, 904, 1, 'TRUE', ' '),
    (2, 905, 1, 'TRUE', ' '),
    (2, 906, 1, 'TRUE', ' '),
    (2, 907, 1, 'TRUE', ' '),
    (2, 909, 1, 'TRUE', ' '),
    (2, 910, 1, ' ', ' '),
    (2, 911, 1, 'TRUE', ' '),
    (2, 912, 1, 'TRUE', ' '),
    (2, 913, 1, 'TRUE', ' '),
    (2, 914, 1, 'FALSE', ' '),
    (2, 915, 1, 'FALSE', ' '),
    (2, 916, 1, 'TRUE', ' '),
    (2, 917, 1, 'FALSE', ' '),
    (2, 1000, 1, 'Sbb5 lithologie', 'Sbb5 lithologie direct'),
    (2, 1000, 2, 'Sbb5 lithostratigrafie', 'Lithostratigrafie'),
    (2, 1000, 3, 'SDS 3.2 Sonderingcurve', 'Sonderingcurve'),
    (2, 1001, 1, 'Sbb5 lithologie direct', 'Sbb5 lithologie'),
    (2, 1001, 2, 'Lithostratigrafie', 'Lithostratigrafie'),
    (2, 1001, 3, 'Sonderingcurve', 'Sonderingcurve');

-- Column settings per profile template: the text column (7) shows the
-- lithology and the samples through their text representations (setting
-- 2004: one line per data definition, #TAB# a tab and #ENTER# a new line); the
-- depth-scale column (10) shows depths in metres on both sides, every metre.
-- The analog column (9, 40 mm for soundings) scales the sounding curves
-- (setting 2007, a table: #F# between rows, #R# between cells of curve,
-- value units per millimetre, orientation, begin value, point connection,
-- scale position, tick step): cone resistance 0-40 MPa, local friction
-- 0-0.4 MPa, friction ratio 0-10 %, pore pressure -0.5-1.5 MPa. Curves
-- without a line get a scale that holds their data.
INSERT INTO parameter_activex (templateID, activexID, parametercode, waarde) VALUES
    (1, 7, 2001, 'TRUE'),
    (1, 7, 2004, 'SBB5 LITHOLOGIE#TAB#Beschrijving#ENTER#MONSTERS#TAB#Monster'),
    (1, 9, 2007, 'CONUS#R#1#R#LINKS#R#0#R#MIDDEN#R#ONDER#R#10#F#PLKL#R#0.01#R#LINKS#R#0#R#MIDDEN#R#ONDER#R#0.1#F#WRGT#R#0.25#R#LINKS#R#0#R#MIDDEN#R#ONDER#R#2#F#WTR2#R#0.05#R#LINKS#R#-0.5#R#MIDDEN#R#ONDER#R#0.5'),
    (1, 10, 2001, 'TRUE'),
    (1, 10, 2002, '0'),
    (1, 10, 2003, 'm'),
    (1, 10, 2004, 'TRUE'),
    (1, 10, 2005, '0'),
    (1, 10, 2006, '100000'),
    (1, 10, 2007, 'TRUE'),
    (1, 10, 2008, 'TRUE'),
    (2, 9, 2007, 'CONUS#R#1#R#LINKS#R#0#R#MIDDEN#R#ONDER#R#10#F#PLKL#R#0.01#R#LINKS#R#0#R#MIDDEN#R#ONDER#R#0.1#F#WRGT#R#0.25#R#LINKS#R#0#R#MIDDEN#R#ONDER#R#2#F#WTR2#R#0.05#R#LINKS#R#-0.5#R#MIDDEN#R#ONDER#R#0.5'),
    (2, 10, 2001, 'TRUE'),
    (2, 10, 2002, '1'),
    (2, 10, 2003, 'm'),
    (2, 10, 2004, 'TRUE'),
    (2, 10, 2005, '0'),
    (2, 10, 2006, '100000'),
    (2, 10, 2007, 'FALSE'),
    (2, 10, 2008, 'TRUE');
