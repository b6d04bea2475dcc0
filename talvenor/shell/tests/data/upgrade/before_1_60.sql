-- Turns the rows of a current program database (central form) into those of
-- a database from before version 1.60: no version row, the rows that later
-- versions add taken out, and the rows they rename or remove as they were.

DELETE FROM s_database WHERE parameter = 'database_version';
DELETE FROM ref_type WHERE typeID = 7;
DELETE FROM activex WHERE activexID IN (22, 23, 24, 25);
DELETE FROM ref_parameter WHERE parameterID IN (200, 201, 202, 203, 204, 205, 206, 612, 860, 861, 862);

UPDATE ref_parameter SET parameter_code = 'ZERO_X_DISTANCE' WHERE parameterID = 603;
UPDATE ref_parameter SET parameter_code = 'INI_PV_DISPLAY_BOORSTAAT_TAB',
    parameter_naam = 'Boorstaat-tabblad weergeven?',
    parameter_omschrijving = 'Mag het boorstaat-tabblad zichtbaar zijn?'
    WHERE parameterID = 915;
UPDATE ref_parameter SET parameter_code = 'INI_PV_DISPLAY_DOORSNEDE_TAB',
    parameter_naam = 'Doorsnede-tabblad weergeven?',
    parameter_omschrijving = 'Mag het doorsnede-tabblad zichtbaar zijn?'
    WHERE parameterID = 916;
UPDATE ref_parameter SET parameter_omschrijving = '1=verticaal; 2=horizontaal; 3=diagonaal'
    WHERE parameterID = 851;

INSERT INTO ref_parameter (parameterID, parameter_code, typeID, parameter_naam, parameter_multiply_fact, parameter_omschrijving) VALUES
    (700, 'INI_SHOW_LEGENDA', 5, 'Legenda weergeven?', NULL, 'Wordt de legenda bij het profiel getekend?'),
    (701, 'INI_LEGENDA_POSITIE', 2, 'Positie legenda', NULL, '1=links; 2=rechts'),
    (803, 'INI_WIZ_LEGENDA_KEUZE', 2, 'Keuze legenda', NULL, 'Keuze van de legenda in de wizard'),
    (908, 'INI_PV_MAY_CHANGE_LEGENDA_POSITIE', 5, 'Legendapositie wijzigen?', NULL, 'Mag de positie van de legenda gewijzigd worden?');

INSERT INTO s_database (parameter, waarde) VALUES ('databaseID', 'IDENTITEIT-VAN-VOOR-1.60');
