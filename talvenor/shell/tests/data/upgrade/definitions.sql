-- Definitions of a central database from before version 1.60: the data
-- definitions whose objects later versions correct (15 is the one the COE
-- object of version 1.60 belongs to), the old and the new lithostratigraphy
-- that version 1.71 exchanges, and two profile templates with values of the
-- parameters that version 1.60 removes.

INSERT INTO datadefinitie (datadefinitieID, naam, omschrijving, data_orientatieID, versienr) VALUES
    (15, 'Boring', 'Boorgegevens', 1, 1),
    (16, 'Filterstellingen', 'Filters', 1, 1),
    (17, 'Omstorting', 'Omstortingen', 1, 1),
    (18, 'Sbb5 lithologie', 'Lithologie', 1, 1),
    (19, 'Sbb5 lithostratigrafie', 'Lithostratigrafie', 1, 1),
    (20, 'Sbb5 nieuwe lithostratigrafie', 'Nieuwe lithostratigrafie', 1, 1);

INSERT INTO data_object (data_objectID, datadefinitieID, naam, typeID, omschrijving, xpath) VALUES
    (1, 15, 'OD', 3, 'Onderdiepte', './oud/@baseDepth'),
    (2, 15, 'XCO', 3, 'X-coordinaat', './oud/coordinateX'),
    (3, 15, 'YCO', 3, 'Y-coordinaat', './oud/coordinateY'),
    (4, 15, 'MA', 3, 'Maaiveld', './oud/@levelValue'),
    (5, 16, 'BOD', 3, 'Onderkant filter', './oud/@baseDepth'),
    (6, 16, 'kolomkop:BPB', 3, 'Bovenkant filter', './msmHeight/@oud'),
    (7, 17, 'LDO', 3, 'Onderdiepte', './oud/@baseDepth'),
    (8, 18, 'LDO', 3, 'Onderdiepte', './oud/@baseDepth'),
    (9, 19, 'SDO', 3, 'Onderdiepte', './oud/@baseDepth'),
    (10, 20, 'SDO', 3, 'Onderdiepte', './oud/@baseDepth');

INSERT INTO criterium (criteriumID, naam, omschrijving, interpretatie_orientatieID, versienr) VALUES
    (1, 'Lithostratigrafie', 'Lithostratigrafie', 2, 1),
    (2, 'Nieuwe Lithostratigrafie', 'Nieuwe lithostratigrafie', 2, 1);

INSERT INTO template (templateID, naam, omschrijving) VALUES
    (1, 'Standaard', 'Standaardprofiel'),
    (2, 'Rapport', 'Profiel voor rapporten');

INSERT INTO parameter (templateID, parameterID, sequencenr, waarde1, waarde2) VALUES
    (1, 603, 1, '500', NULL),
    (1, 700, 1, 'TRUE', NULL),
    (2, 803, 1, '1', NULL);
